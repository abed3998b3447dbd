#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

struct MapNode;

/// Ties a visible cell to the node that it shows.
class MapNodeWrapper final : public Component {
public:
    /// Not owned: the map owns its nodes.
    MapNode* theNode = nullptr;
};

}  // namespace crownlane
