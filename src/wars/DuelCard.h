#pragma once

#include <functional>
#include <string>

#include "net/FriendData.h"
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

/// The widgets that every card of the PvP chairs and of the Logbridge has.
struct DuelCardWidgets {
    /// Finds them below the card, and passes the presses of the model and of the battle button on.
    void Bind(Node& card, std::function<void()> clickChar, std::function<void()> clickBattle);
    /// The filled look, or the empty one without a battle button.
    void ShowFilled(bool filled);
    /// Remakes the model only when it changes; an empty or unknown name shows none.
    void ShowModel(const std::string& model);

    Node* m_ShowRoot = nullptr;
    Node* m_HideRoot = nullptr;
    Label* m_CharNameLabel = nullptr;
    Label* m_BattleRatingLabel = nullptr;
    Label* m_UpgradeCntLabel = nullptr;
    Sprite* m_StarSprite = nullptr;
    Button* m_ChangeBtn = nullptr;
    Figure* m_Figure = nullptr;

private:
    std::string m_ShownModel;
};

}  // namespace crownlane
