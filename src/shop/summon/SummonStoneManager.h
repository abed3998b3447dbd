#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

/// Loads the owned summon stones into the records of SUT.
class SummonStoneManager : public Component {
public:
    /// Element i is the count of the stone whose index is i.
    void LoadStatString(std::string_view state);
};

}  // namespace crownlane
