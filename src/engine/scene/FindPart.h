#pragma once

#include <stdexcept>

#include "engine/scene/Node.h"

namespace crownlane {

/// The component on the named node at or below `root`, for parts that a layout must have. Throws when there is none.
template <class T>
T& FindPart(Node& root, std::string_view path) {
    const Node* node = root.Find(path);
    T* part = node ? node->Get<T>() : nullptr;
    if (!part) throw std::runtime_error(root.Path() + " lacks its part " + std::string(path));
    return *part;
}

}  // namespace crownlane
