#pragma once

#include <vector>

#include "templates/pathfinding/MapNode.h"

namespace crownlane {

/// Nodes by rising estimate, sorted again in full after every change. Nodes of equal cost come in no set order.
class PriorityQueue {
public:
    static int Compare(const MapNode* a, const MapNode* b) { return a->CompareTo(*b); }

    int Push(MapNode* node);
    MapNode* Front() const { return nodes.empty() ? nullptr : nodes.front(); }
    MapNode* Pop();
    bool Contains(const MapNode* node) const;
    void Remove(const MapNode* node);
    int GetLength() const { return static_cast<int>(nodes.size()); }
    const std::vector<MapNode*>& GetAllNodes() const { return nodes; }

private:
    void Sort();

    std::vector<MapNode*> nodes;
};

}  // namespace crownlane
