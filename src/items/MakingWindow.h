#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// The making room, which also credits the materials that battles drop.
class MakingWindow : public Component {
public:
    /// Raises the owned count and announces the gain. An unknown item changes nothing.
    void AddMaterialItem(int itemIndex, int count);
};

}  // namespace crownlane
