#pragma once

#include "wars/DuelCard.h"

namespace crownlane {

/// One card of the bridge: an enemy, or the player's own card, which offers no battle. A beaten enemy's model is a
/// tombstone.
class LogBridgeCharSlot {
public:
    void Bind(Node& card, int slotIndex, bool isOwn);
    void UpdateWindow();
    void SetDie(bool isDie) { m_isDie = isDie; }
    void ClickBattleBtn();
    void ClickChar();

    FriendPtr m_UserData;
    HeroPtr m_pCharInvenData;
    int m_SlotIndex = 0;
    bool m_isDie = false;

private:
    bool m_isOwn = false;
    DuelCardWidgets m_Card;
    Label* m_LevelLabel = nullptr;
};

}  // namespace crownlane
