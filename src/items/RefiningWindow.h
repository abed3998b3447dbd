#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// Refines ore into materials.
class RefiningWindow : public Component {
public:
    /// Gold for each piece and grade.
    int m_ServerRefinePrice = 1000;
};

}  // namespace crownlane
