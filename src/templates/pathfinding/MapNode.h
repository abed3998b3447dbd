#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace crownlane {

/// A node of a path-finding map. Nodes are compared by their estimated total cost.
struct MapNode {
    MapNode() = default;
    MapNode(float x, float y) : position(x, y, 0), costSoFar(0) {}

    void MakeObstacle() { DynamicObstacle = true; }
    /// -1, 1 or 0 as this node's estimate is smaller than, greater than or neither compared with the other's.
    int CompareTo(const MapNode& other) const {
        if (estimatedTotalCost < other.estimatedTotalCost) return -1;
        return estimatedTotalCost > other.estimatedTotalCost ? 1 : 0;
    }

    glm::vec3 position{0};
    float estimatedTotalCost = 0;
    float costSoFar = 1;
    bool DynamicObstacle = false;
    bool StaticObstacle = false;
    std::int32_t size = 0;
    /// Not owned: the node before this one on the best known way.
    MapNode* parent = nullptr;
    /// Each unit adds 50 to the cost of entering the node.
    float fWeight = 0;
};

enum class ObstacleType { DynamicObstacle, StaticObstacle, BothObstacle };

}  // namespace crownlane
