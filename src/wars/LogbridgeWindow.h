#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// The Logbridge ladder.
class LogbridgeWindow : public Component {
public:
    /// The device's time up to which the time on the bridge has been counted.
    double m_LastCheckTime = 0;
};

}  // namespace crownlane
