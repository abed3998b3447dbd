#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// The mine that yields one kryptonite at each interval.
class KriptoniteMiningManager : public Component {
public:
    /// The interval at level 0; each level takes a minute off.
    int m_DefaultMiningTimeMin = 0;
    int m_KriptoniteMiningLevel = 0;
    /// Seconds since the last collection; 0 while the mine stands still.
    double m_MiningTime = 0;
    /// The device's time up to which that has been counted.
    double m_LastCheckTime = 0;
};

}  // namespace crownlane
