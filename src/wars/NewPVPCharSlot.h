#pragma once

#include "social/FriendData.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class Button;
class Figure;
class Label;
class Node;
class Sprite;

/// The master hero of another player's card, with its character record when the game knows it.
HeroPtr MakeMasterHero(int exp, int charIndex, int grade);
/// The player as his own card shows him: name, clan and battle rating.
FriendPtr MakeOwnCardPlayer();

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
    void SetCharImage();

    bool m_isOwn = false;
    /// The figure shown, so that it is remade only when the hero changes.
    int m_ShownCharIndex = -1;
    Node* m_ShowRoot = nullptr;
    Node* m_HideRoot = nullptr;
    Label* m_CharNameLabel = nullptr;
    Label* m_LevelLabel = nullptr;
    Label* m_BattleRatingLabel = nullptr;
    Label* m_MessageLabel = nullptr;
    Label* m_LevelRange = nullptr;
    Label* m_UpgradeCntLabel = nullptr;
    Sprite* m_StarSprite = nullptr;
    Button* m_ChangeBtn = nullptr;
    Button* m_EditBtnObj = nullptr;
    Figure* m_Figure = nullptr;
};

}  // namespace crownlane
