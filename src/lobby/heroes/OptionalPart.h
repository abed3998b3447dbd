#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace crownlane {

/// Like `FindPart`, for the parts that a hero's card may leave out: null when there is none.
template <class T>
T* OptionalPart(Node& root, std::string_view path) {
    const Node* node = root.Find(path);
    return node ? node->Get<T>() : nullptr;
}

}  // namespace crownlane
