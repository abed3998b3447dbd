#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

/// The rewards for player levels, whose taken marks live in the records of LVB.
class LevelBonusWindow : public Component {
public:
    /// A record is taken only when its element is "1".
    void GetLevelBonusStateString(std::string_view state);
};

}  // namespace crownlane
