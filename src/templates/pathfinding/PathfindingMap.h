#pragma once

#include <vector>

#include "templates/pathfinding/MapNode.h"

namespace crownlane {

/// Nodes in rows, x + y × width. The base map gives no node any neighbour.
class PathfindingMap {
public:
    PathfindingMap(int width, int height);
    virtual ~PathfindingMap() = default;
    PathfindingMap(const PathfindingMap&) = delete;
    PathfindingMap& operator=(const PathfindingMap&) = delete;

    /// Null outside the map.
    MapNode* GetNode(int x, int y);
    /// Both coordinates are truncated toward zero.
    MapNode* GetNode(float x, float y);
    /// Clears every parent link; costs stay.
    void Reset();
    virtual void GetNeighbors(const MapNode& node, const MapNode* goal, std::vector<MapNode*>& list);

    int Width() const { return width; }
    int Height() const { return height; }

protected:
    std::vector<MapNode> nodes;
    int width;
    int height;
};

/// A grid whose nodes stand at their column and row, and whose neighbours are the four free nodes beside a node.
class PathfindingGridMap final : public PathfindingMap {
public:
    PathfindingGridMap(int w, int h);

    /// Left, above, right and below. A blocked goal is never among them.
    void GetNeighbors(const MapNode& node, const MapNode* goal, std::vector<MapNode*>& list) override;
};

}  // namespace crownlane
