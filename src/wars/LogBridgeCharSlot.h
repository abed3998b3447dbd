#pragma once

#include "social/FriendData.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class Button;
class Figure;
class Label;
class Node;
class Sprite;

/// One card of the bridge: an enemy, or the player's own card, which offers no battle. A beaten enemy's model is a
/// tombstone.
class LogBridgeCharSlot {
public:
    void Bind(Node& card, int slotIndex, bool isOwn);
    void UpdateWindow();
    /// Shows the empty look, without a battle button.
    void Clear();
    void ClickBattleBtn();
    void ClickChar();

    FriendPtr m_UserData;
    HeroPtr m_pCharInvenData;
    int m_SlotIndex = 0;
    bool m_isDie = false;

private:
    void SetCharImage();

    bool m_isOwn = false;
    /// The model shown, so that it is remade only when the hero or the beaten state changes.
    std::string m_ShownModel;
    Node* m_ShowRoot = nullptr;
    Node* m_HideRoot = nullptr;
    Label* m_LevelLabel = nullptr;
    Label* m_BattleRatingLabel = nullptr;
    Label* m_CharNameLabel = nullptr;
    Label* m_UpgradeCntLabel = nullptr;
    Sprite* m_StarSprite = nullptr;
    Button* m_ChangeBtn = nullptr;
    Figure* m_Figure = nullptr;
};

}  // namespace crownlane
