#pragma once

#include "wars/DuelCard.h"

namespace crownlane {

/// One PvP card: a chair's holder, or the player's own card. Its model opens the holder's hero card.
class NewPVPCharSlot {
public:
    /// Binds to the card's widgets; `isOwn` cards never offer an attack or an edit.
    void Bind(Node& card, int slotIndex, bool isOwn);
    void SetData(FriendPtr user, HeroPtr master);
    /// An empty chair: no holder, no battle button.
    void Clear();
    void UpdateWindow();
    void ShowBattleButton(bool show);

    void ClickBattleBtn();
    void ClickChar();
    void ClickMessageEdit();

    bool IsHeldBy(const std::string& userID) const { return m_UserData && m_UserData->m_UserID == userID; }

    FriendPtr m_UserData;
    HeroPtr m_pCharInvenData;
    int m_iSlotIndex = 0;

private:
    bool m_isOwn = false;
    DuelCardWidgets m_Card;
    Label* m_LevelLabel = nullptr;
    Label* m_MessageLabel = nullptr;
    Label* m_LevelRange = nullptr;
    Button* m_EditBtnObj = nullptr;
};

}  // namespace crownlane
