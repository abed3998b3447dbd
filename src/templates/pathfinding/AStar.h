#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "templates/pathfinding/PathfindingMap.h"
#include "templates/pathfinding/PriorityQueue.h"

namespace crownlane {

/// A* over any map. The two lists keep the state of the last search until the next one.
class AStar {
public:
    static inline PriorityQueue openList;
    static inline PriorityQueue closedList;

    /// The path from the start, start first. When the goal cannot be reached it ends at the last node taken from the
    /// open list instead; callers check its end. The caller resets the map's parent links first.
    static std::vector<MapNode*> Search(MapNode* start, MapNode* goal, PathfindingMap& map, float heuristicWeight);
    static float HeuristicEstimate(const MapNode& node, const MapNode& goal, float weight);
    static float GetCost(const MapNode& a, const MapNode& b);
    /// From the first node without a parent up to this one.
    static std::vector<MapNode*> GetPath(MapNode* node);
    static float EuclideanDistance(Vec2 a, Vec2 b);
    static float ManhattanDistance(Vec2 a, Vec2 b);
};

}  // namespace crownlane
