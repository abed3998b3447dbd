#pragma once

#include <string_view>

namespace crownlane {

class Label;
class Node;
class Sprite;

/// The widgets of a target's marker on a siege map: its painting, name, level, owner, and a balloon.
struct SiegeIcon {
    void Bind(Node& node);
    /// `balloon` is the balloon's text number, 0 to hide it; the owner shows in yellow when he is the player's side.
    void Draw(std::string_view sprite, std::string_view name, int level, std::string_view owner, bool own, int balloon);

    Sprite* m_BuildingSprite = nullptr;
    Label* m_NameLabel = nullptr;
    Label* m_GuildLevelLabel = nullptr;
    Label* m_OwnerClanNameLabel = nullptr;
    Node* m_BallonTipRoot = nullptr;
    Label* m_ClanStateLabel = nullptr;
};

}  // namespace crownlane
