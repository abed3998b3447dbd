/*
 * Ties the nodes of a grid map to coloured cells. `OnStart` makes the map and, in edit mode, the
 * cells, the camera's view and the panel; from then on `Update` turns pointer hits into changes of
 * nodes, and the panel's buttons run or wipe a search. The wrapper leads from a cell to its node,
 * and `CellOf` leads back by the node's position. Obstacles live in the nodes, and colours only
 * show them, so code that changes one must also see to the other.
 */
#include "templates/pathfinding/GridPlayground.h"

#include <array>
#include <string_view>

#include "base/Format.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "templates/pathfinding/AStar.h"
#include "templates/pathfinding/MapNodeWrapper.h"
#include "templates/stand-ins/ImmediatePanel.h"
#include "templates/stand-ins/MeshRenderer.h"
#include "templates/stand-ins/Physics.h"

namespace crownlane {
namespace {

constexpr float kCellScale = 0.92f;
constexpr int kStartRow = 6;
constexpr float kPanelWidth = 140;
constexpr float kPanelHeight = 280;
constexpr float kHighestWeight = 5;
constexpr std::array<std::string_view, 4> kModeNames{"Block Tile", "Unblock", "Set Start", "Set Goal"};

MapNode* NodeOf(const Node& cell) {
    const auto* wrapper = cell.Get<MapNodeWrapper>();
    return wrapper ? wrapper->theNode : nullptr;
}

}  // namespace

Color GridPlayground::CellColor(const Node& cell) {
    const auto* renderer = cell.Get<MeshRenderer>();
    return renderer ? renderer->ShownColor() : kFree;
}

void GridPlayground::Paint(Node* cell, Color color) {
    if (!cell) return;
    // Every painting makes a texture of its own, as the cells share none.
    if (auto* renderer = cell->Get<MeshRenderer>()) renderer->SetMainTexture(MakeColorTexture(color));
}

GridPlayground& GridPlayground::Build(Node& field, Camera& camera, int columns, int rows) {
    field.SetLayer(Layer::BattleGround);
    Node& cell = field.AddChild("Cell", false);
    cell.Add<MeshRenderer>();
    cell.Add<BoxCollider>();
    cell.Add<MapNodeWrapper>();
    // The fields are filled in after `Add`, and must be set before `OnStart`, which sizes the map
    // by them.
    auto& playground = field.Add<GridPlayground>();
    playground.visibleGridCellPrefab = &cell;
    playground.gridSizeX = columns;
    playground.gridSizeY = rows;
    playground.m_Cam = &camera;
    return playground;
}

void GridPlayground::OnStart() {
    // The map comes first, as each cell takes its node from it.
    map = std::make_unique<PathfindingGridMap>(gridSizeX, gridSizeY);
    visibleCells.assign(static_cast<size_t>(map->Width()) * static_cast<size_t>(map->Height()), nullptr);
    colorOpenList = colorClosedList = true;
    heuristicWeight = 1;
    // Without edit mode the map still serves `SetObstacle` and `GetNextNode`, but the cell slots
    // stay null, and `Paint` skips them.
    if (!m_EditMode) return;
    CreateVisibleGrid();
    PlaceCamera();
    Node& panelNode = GetNode().AddChild("Panel");
    panelNode.SetLayer(Layer::UI);
    m_Panel = &panelNode.Add<ImmediatePanel>();
    m_Panel->m_OnGui = [this](ImmediatePanel& panel) { DrawPanel(panel); };
}

void GridPlayground::PlaceCamera() {
    if (!m_Cam) return;
    const Vec2 screen = GetScene().ScreenSize();
    // Cells are centred on whole numbers, so the middle of 10 rows, 0 to 9, is 4.5. On a screen
    // twice as wide as high, the camera then stands at 9, 4.5.
    const float a = static_cast<float>(gridSizeY) * 0.5f - 0.5f;
    m_Cam->GetNode().SetPosition({a * screen.x / screen.y, a});
    // The rows fill the screen's height: its height in units is twice the orthographic size.
    const float orthographicSize = static_cast<float>(gridSizeY) * 0.5f;
    const float fitted = std::min(screen.x / kDesignWidth, screen.y / kDesignHeight);
    // On a screen of exactly the design size `fitted` is 1, and 10 rows give 10 divided by the
    // screen's height.
    m_Cam->SetSize(fitted * 2 * orthographicSize / screen.y);
}

void GridPlayground::CreateVisibleGrid() {
    if (!visibleGridCellPrefab || !map) return;
    for (int x = 0; x < gridSizeX; ++x) {
        for (int y = 0; y < gridSizeY; ++y) {
            Node& cell = visibleGridCellPrefab->Clone(GetNode());
            cell.SetName(Format("Cell {0},{1}", x, y));
            cell.SetPosition({static_cast<float>(x), static_cast<float>(y)});
            cell.SetRotation(0);
            cell.SetScale(Vec2(kCellScale));
            cell.SetActive(true);
            // Row by row, as `CellOf` reads it: with 10 columns, the cell at 3,2 has index 23.
            visibleCells[static_cast<size_t>(x + y * gridSizeX)] = &cell;
            MapNode* node = map->GetNode(x, y);
            if (auto* wrapper = cell.Get<MapNodeWrapper>()) {
                wrapper->theNode = node;
                node->DynamicObstacle = false;
            }
            Paint(&cell, kFree);
            // A wall in the third row from the top, open for two columns at either side. On a 10
            // by 10 grid it covers x 2 to 7 at y 7, between the start at 5,6 and the goal at 5,8,
            // so the path must go around.
            if (x > 1 && x < gridSizeX - 2 && y == gridSizeY - 3) {
                node->DynamicObstacle = true;
                Paint(&cell, kBlocked);
            }
            // The start row is fixed, so a grid of six rows or fewer gets no start, and `FindPath`
            // does nothing until one is picked.
            if (x == gridSizeX / 2 && y == kStartRow) {
                start = node;
                startGO = &cell;
            } else if (x == gridSizeX / 2 && y == gridSizeY - 2) {
                goal = node;
                goalGO = &cell;
            }
        }
    }
    ColorStartAndEnd();
}

void GridPlayground::ColorStartAndEnd() {
    Paint(goalGO, kGoal);
    // Painted last, so the start's colour wins when both are the same cell.
    Paint(startGO, kStart);
}

void GridPlayground::FindPath() {
    if (!start || !goal) return;
    map->Reset();
    pathNodes = AStar::Search(start, goal, *map, heuristicWeight);
    // A goal that cannot be reached leaves a way to somewhere else, which is no path.
    if (pathNodes.empty() || pathNodes.back() != goal) return;
    for (const MapNode* node : pathNodes) Paint(CellOf(*node), kPath);
    // The path includes both ends, which the loop has just painted over.
    ColorStartAndEnd();
}

void GridPlayground::ResetPath() {
    for (Node* cell : visibleCells) {
        const MapNode* node = cell ? NodeOf(*cell) : nullptr;
        // Only the look is reset: cells with a dynamic obstacle keep their colour, and no node
        // changes.
        if (cell && (!node || !node->DynamicObstacle)) Paint(cell, kFree);
    }
    ColorStartAndEnd();
}

void GridPlayground::ResetGrid() {
    for (Node* cell : visibleCells) {
        if (!cell) continue;
        if (auto* wrapper = cell->Get<MapNodeWrapper>()) {
            const Vec2 place = cell->Position();
            // The cell's position is its column and row, which finds its node again. Only the
            // dynamic obstacle is cleared; a static one stays.
            wrapper->theNode = map->GetNode(place.x, place.y);
            if (wrapper->theNode) wrapper->theNode->DynamicObstacle = false;
        }
        Paint(cell, kFree);
    }
}

void GridPlayground::SetObstacle(ObstacleType type, int x, int y, bool value) {
    MapNode* node = map ? map->GetNode(x, y) : nullptr;
    if (!node) return;
    // Each test rules out only the opposite type, so a type that is neither of the two sets both
    // flags.
    if (type != ObstacleType::StaticObstacle) node->DynamicObstacle = value;
    if (type != ObstacleType::DynamicObstacle) node->StaticObstacle = value;
}

void GridPlayground::ClearObstacle(ObstacleType type) {
    for (int y = 0; map && y < map->Height(); ++y) {
        for (int x = 0; x < map->Width(); ++x) SetObstacle(type, x, y, false);
    }
}

MapNode* GridPlayground::GetNextNode(MapNode* from, MapNode* to) {
    if (!map || !from || !to) return nullptr;
    map->Reset();
    pathNodes = AStar::Search(from, to, *map, heuristicWeight);
    // The path holds both ends, so a direct neighbour gives two nodes and null, while A, B, C
    // gives B. This also replaces the `pathNodes` that `FindPath` left.
    if (pathNodes.size() < 3 || pathNodes.back() != to) return nullptr;
    return pathNodes[1];
}

Node* GridPlayground::CellOf(const MapNode& node) const {
    const auto x = static_cast<int>(node.position.x);
    const auto y = static_cast<int>(node.position.y);
    if (x < 0 || y < 0 || x >= gridSizeX || y >= gridSizeY) return nullptr;
    return visibleCells[static_cast<size_t>(x + y * gridSizeX)];
}

void GridPlayground::Update() {
    const InputState& input = GetScene().GetInput();
    // This acts on each frame while the pointer is held, so a drag marks cell after cell. Over the
    // panel it does nothing, or a click on a button would also change the cell behind it.
    if (!m_EditMode || !m_Cam || !input.m_Held || (m_Panel && m_Panel->IsPointerOver())) return;
    BoxCollider* hit = Physics::Raycast(*m_Cam, input.m_Pointer, kCameraHeight, kPickDistance);
    if (!hit) return;
    if (MapNode* node = NodeOf(hit->GetNode())) Pick(*node, hit->GetNode());
}

void GridPlayground::Pick(MapNode& node, Node& cell) {
    switch (pickMode) {
        case PickMode::Obstacle: node.DynamicObstacle = true; return Paint(&cell, kBlocked);
        case PickMode::ClearObstacle: node.DynamicObstacle = false; return Paint(&cell, kFree);
        case PickMode::Start:
            // The old cell is wiped first; the other way round, picking the same cell again would
            // leave it white.
            Paint(startGO, kFree);
            start = &node;
            startGO = &cell;
            return Paint(startGO, kStart);
        case PickMode::Goal:
            Paint(goalGO, kFree);
            goal = &node;
            goalGO = &cell;
            return Paint(goalGO, kGoal);
    }
}

void GridPlayground::DrawPanel(ImmediatePanel& panel) {
    panel.BeginGroup({panel.ScreenSize().x - kPanelWidth, 0, kPanelWidth, kPanelHeight}, "Path Finding");
    if (panel.Button({5, 30, 130, 25}, "Run A-Star")) {
        // Wipes the last path first, or its cells would stay blue beside the new one.
        ResetPath();
        FindPath();
    }
    if (panel.Button({5, 65, 130, 25}, "Reset Path")) ResetPath();
    panel.Label({5, 105, 130, 20}, "Mouse Mode");
    selectedMode = panel.SelectionGrid({0, 125, 140, 50}, selectedMode, kModeNames, 2);
    // The selection is an index into `kModeNames`, so the names must keep the order of `PickMode`:
    // "Set Start" is 2, as is `Start`. Each draw overwrites `pickMode`, so a mode set elsewhere
    // lasts only until the next one.
    pickMode = static_cast<PickMode>(selectedMode);
    panel.Label({5, 185, 140, 20}, Format("Heuristic: Dist * {0:n2}", heuristicWeight));
    // A new weight changes nothing on the grid until the next search.
    heuristicWeight = panel.HorizontalSlider({5, 205, 140, 20}, heuristicWeight, 0, kHighestWeight);
    colorOpenList = panel.Toggle({5, 230, 140, 20}, colorOpenList, "Show Open Nodes");
    colorClosedList = panel.Toggle({5, 250, 140, 20}, colorClosedList, "Show Closed Nodes");
    panel.EndGroup();
}

}  // namespace crownlane
