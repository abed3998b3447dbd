#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "templates/pathfinding/PathfindingMap.h"

namespace crownlane {

class Camera;
class ImmediatePanel;

/// A test bed for the path finder: the grid as coloured cells, the mouse to block cells and to set the start and the
/// goal, and a small panel that runs the search.
class GridPlayground final : public Component {
public:
    enum class PickMode { Obstacle, ClearObstacle, Start, Goal };

    static inline PickMode pickMode = PickMode::Obstacle;
    /// How high above the grid the camera hangs, and how far the mouse's ray reaches.
    static constexpr float kCameraHeight = 10;
    static constexpr float kPickDistance = 100;

    static constexpr Color kFree = kWhite;
    static constexpr Color kBlocked = kBlack;
    static constexpr Color kStart{255, 0, 0};
    static constexpr Color kGoal{0, 255, 0};
    static constexpr Color kPath{0, 0, 204};

    /// A playground on `field` with a cell template of its own, seen by the camera.
    static GridPlayground& Build(Node& field, Camera& camera, int columns, int rows);

    void FindPath();
    void ResetPath();
    void ResetGrid();
    void ColorStartAndEnd();
    void CreateVisibleGrid();
    void SetObstacle(ObstacleType type, int x, int y, bool value);
    void ClearObstacle(ObstacleType type);
    /// The second node of the way to `to`, when the way reaches it in two steps or more.
    MapNode* GetNextNode(MapNode* from, MapNode* to);

    // Set by the scene.
    /// A hidden cell: a renderer, a collider and a `MapNodeWrapper`.
    Node* visibleGridCellPrefab = nullptr;
    int gridSizeX = 0;
    int gridSizeY = 0;
    Camera* m_Cam = nullptr;
    bool m_EditMode = true;

    std::vector<Node*> visibleCells;
    std::unique_ptr<PathfindingGridMap> map;
    MapNode* start = nullptr;
    MapNode* goal = nullptr;
    Node* startGO = nullptr;
    Node* goalGO = nullptr;
    std::vector<MapNode*> pathNodes;
    float heuristicWeight = 1;
    int selectedMode = 0;
    bool colorOpenList = true;
    bool colorClosedList = true;

    /// What a cell shows now.
    static Color CellColor(const Node& cell);

protected:
    void OnStart() override;
    void Update() override;

private:
    void PlaceCamera();
    void DrawPanel(ImmediatePanel& panel);
    void Pick(MapNode& node, Node& cell);
    Node* CellOf(const MapNode& node) const;
    static void Paint(Node* cell, Color color);

    ImmediatePanel* m_Panel = nullptr;
};

}  // namespace crownlane
