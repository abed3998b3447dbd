#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

/// Makes runes, whose owned counts live in the records of RNT.
class RuneMakeWindow : public Component {
public:
    void LoadRuneStateString(std::string_view state);
};

}  // namespace crownlane
