/*
 * Keeps a map's nodes in one array, row after row, and hands out pointers into it, which stay good
 * because no method resizes the array.
 */
#include "templates/pathfinding/PathfindingMap.h"

#include <algorithm>

namespace crownlane {

// A negative size becomes 0, which gives an empty map where GetNode finds nothing.
PathfindingMap::PathfindingMap(int width, int height)
    : nodes(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0))),
      width(std::max(width, 0)),
      height(std::max(height, 0)) {}

MapNode* PathfindingMap::GetNode(int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    // In a map 10 wide, column 3 of row 2 is element 3 + 2 * 10 = 23.
    return &nodes[static_cast<size_t>(x + y * width)];
}

MapNode* PathfindingMap::GetNode(float x, float y) { return GetNode(static_cast<int>(x), static_cast<int>(y)); }

void PathfindingMap::Reset() {
    for (MapNode& node : nodes) node.parent = nullptr;
}

void PathfindingMap::GetNeighbors(const MapNode&, const MapNode*, std::vector<MapNode*>&) {}

PathfindingGridMap::PathfindingGridMap(int w, int h) : PathfindingMap(w, h) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // This constructor also sets costSoFar to 0, where a default node has 1.
            nodes[static_cast<size_t>(x + y * width)] = MapNode(static_cast<float>(x), static_cast<float>(y));
        }
    }
}

void PathfindingGridMap::GetNeighbors(const MapNode& node, const MapNode*, std::vector<MapNode*>& list) {
    const int x = static_cast<int>(node.position.x);
    const int y = static_cast<int>(node.position.y);
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {0, 1}, {1, 0}, {0, -1}}) {
        MapNode* next = GetNode(x + dx, y + dy);
        // Past an edge GetNode gives null, so a corner node has at most two neighbours. The list
        // is added to, not cleared.
        if (next && !next->DynamicObstacle && !next->StaticObstacle) list.push_back(next);
    }
}

}  // namespace crownlane
