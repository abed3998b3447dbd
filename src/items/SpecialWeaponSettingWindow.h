#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

/// Hands special weapons to heroes. The owned counts live in the records of SWT.
class SpecialWeaponSettingWindow : public Component {
public:
    void LoadSpecialWeaponStateString(std::string_view state);
};

}  // namespace crownlane
