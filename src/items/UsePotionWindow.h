#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

struct PotionBuffState {
    int m_MITIndex = 0;
    /// Seconds since the potion was last drunk.
    double m_BuffTime = 0;
    bool m_isActive = false;
};

/// The potions' buffs, which age with the device's clock.
class UsePotionWindow : public Component {
public:
    static constexpr double kBuffSeconds = 1800;

    /// Element i is the seconds since potion i was last drunk.
    void SetServerBuffTimeData(std::string_view seconds);
    bool GetPotionState(int mitIndex) const;

    /// The device's time up to which the buffs' ages have been counted.
    double m_LastCheckTime = 0;
    std::array<PotionBuffState, 5> m_BuffList{{{105}, {106}, {107}, {122}, {123}}};

private:
    void Update() override;
};

}  // namespace crownlane
