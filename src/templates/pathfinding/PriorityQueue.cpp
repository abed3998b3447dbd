/*
 * Holds node pointers sorted by estimate, the cheapest in front. An estimate that changes while
 * its node is queued moves the node only at the next Push or Remove, since those sort and Pop does
 * not.
 */
#include "templates/pathfinding/PriorityQueue.h"

#include <algorithm>

namespace crownlane {

int PriorityQueue::Push(MapNode* node) {
    nodes.push_back(node);
    Sort();
    return GetLength();
}

MapNode* PriorityQueue::Pop() {
    if (nodes.empty()) return nullptr;
    MapNode* front = nodes.front();
    nodes.erase(nodes.begin());
    return front;
}

bool PriorityQueue::Contains(const MapNode* node) const { return std::ranges::find(nodes, node) != nodes.end(); }

void PriorityQueue::Remove(const MapNode* node) {
    std::erase(nodes, node);
    Sort();
}

void PriorityQueue::Sort() {
    std::ranges::sort(nodes, [](const MapNode* a, const MapNode* b) { return a->CompareTo(*b) < 0; });
}

}  // namespace crownlane
