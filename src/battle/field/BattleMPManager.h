#pragma once

#include <array>

#include "battle/GroupSlot.h"
#include "engine/scene/Component.h"

namespace crownlane {

/// Each group's mana, which its heroes share.
class BattleMPManager : public Component {
public:
    /// Fills every pool. The groups must be set.
    void Reset();
    /// Spends with an amount below zero. The pool stays between empty and full.
    void AddMP(bool isAlly, int group, float amount);
    bool isMpEnough(bool isAlly, int group, float need) const { return need <= m_CurMP[GroupSlot(isAlly, group)]; }
    /// The player's pool, from 0 to 1.
    float GetMyMPPercent() const { return m_MaxMP[0] > 0 ? m_CurMP[0] / m_MaxMP[0] : 0; }
    void UpdateMPBar() const;

    // By `GroupSlot`.
    std::array<float, kGroupSlots> m_CurMP{};
    std::array<float, kGroupSlots> m_MaxMP{};

private:
    void Update() override;
};

}  // namespace crownlane
