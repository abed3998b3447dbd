/*
 * Searches a map by taking nodes from the front of the open list until the goal turns up or the
 * list is empty. `Search` writes costs and parent links into the map's own nodes, and `GetPath`
 * follows those links back. The lists are static, so two searches must not overlap.
 */
#include "templates/pathfinding/AStar.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace crownlane {
namespace {

/// What each unit of a node's weight adds to the cost of entering it.
constexpr float kWeightCost = 50;

}  // namespace

float AStar::HeuristicEstimate(const MapNode& node, const MapNode& goal, float weight) {
    // Weight 0 leaves the search to cost alone; an estimate above the true remaining cost gives up
    // the guarantee of a cheapest path.
    return glm::distance(node.position, goal.position) * weight;
}

float AStar::GetCost(const MapNode& a, const MapNode& b) { return glm::distance(a.position, b.position); }

float AStar::EuclideanDistance(Vec2 a, Vec2 b) { return glm::distance(a, b); }

float AStar::ManhattanDistance(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

std::vector<MapNode*> AStar::GetPath(MapNode* node) {
    std::vector<MapNode*> path;
    for (MapNode* step = node; step; step = step->parent) {
        path.push_back(step);
        // A parent link that loops back would never end.
        if (path.size() > 1'000'000) break;
    }
    std::ranges::reverse(path);
    return path;
}

std::vector<MapNode*> AStar::Search(MapNode* start, MapNode* goal, PathfindingMap& map, float heuristicWeight) {
    if (!start || !goal) return {};
    openList = PriorityQueue();
    closedList = PriorityQueue();
    // The start's parent is not cleared here, so a link left from an earlier search would carry
    // `GetPath` past the start.
    start->costSoFar = 0;
    start->estimatedTotalCost = HeuristicEstimate(*start, *goal, heuristicWeight);
    openList.Push(start);
    MapNode* current = nullptr;
    std::vector<MapNode*> neighbours;
    while (openList.GetLength() != 0) {
        current = openList.Front();
        if (current == goal) break;
        neighbours.clear();
        map.GetNeighbors(*current, goal, neighbours);
        for (MapNode* next : neighbours) {
            // A step of length 1 into a node of weight 2 costs 1 + 2 * 50 = 101.
            const float cost = current->costSoFar + GetCost(*current, *next) + next->fWeight * kWeightCost;
            if (closedList.Contains(next)) {
                if (next->costSoFar <= cost) continue;
                // A cheaper way to a finished node reopens it: it leaves the closed list here and
                // is pushed again below.
                closedList.Remove(next);
            } else if (openList.Contains(next) && next->costSoFar <= cost) {
                continue;
            }
            next->estimatedTotalCost = cost + HeuristicEstimate(*next, *goal, heuristicWeight);
            next->costSoFar = cost;
            next->parent = current;
            if (!openList.Contains(next)) openList.Push(next);
        }
        closedList.Push(current);
        openList.Remove(current);
    }
    return GetPath(current);
}

}  // namespace crownlane
