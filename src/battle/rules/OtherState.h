#pragma once

#include <vector>

namespace crownlane {

enum class OtherStateType { Poisoning, haste, Slow, God, BreakShild };

struct OtherState {
    OtherStateType m_Type = OtherStateType::Poisoning;
};

/// A unit's status effects. No rule gives one yet.
struct OtherStateManager {
    void RemoveAllState() { m_States.clear(); }

    std::vector<OtherState> m_States;
};

/// Hit points that a whole side shares.
struct TotalHPManager {
    void Init() { m_CurHP = m_MaxHP; }

    float m_CurHP = 0;
    float m_MaxHP = 0;
};

}  // namespace crownlane
