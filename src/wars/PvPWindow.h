#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// The PvP chairs.
class PvPWindow : public Component {
public:
    /// Seconds since the player's last attack.
    double m_LastPvPElapsedTime = 0;
    /// The device's time up to which that has been counted.
    double m_LastCheckTime = 0;
};

}  // namespace crownlane
