/*
 * Draws a building's icon with its name, level and owner, and a balloon when there is something to
 * tell. Bind must come first, as it finds the widgets that Draw writes to.
 */
#include "modes/siege/SiegeIcon.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ErrorList.h"

namespace crownlane {
namespace {

constexpr Color kOwnColor{255, 255, 0};

// The named child must exist and carry the widget, as neither lookup is checked.
template <class Widget>
Widget& Part(Node& node, std::string_view name) {
    return *node.Find(name)->Get<Widget>();
}

}  // namespace

void SiegeIcon::Bind(Node& node) {
    m_BuildingSprite = &Part<Sprite>(node, "Building");
    m_NameLabel = &Part<Label>(node, "Name");
    m_GuildLevelLabel = &Part<Label>(node, "Level");
    m_OwnerClanNameLabel = &Part<Label>(node, "Owner");
    m_BallonTipRoot = node.Find("Balloon");
    m_ClanStateLabel = &Part<Label>(node, "BalloonText");
    m_BallonTipRoot->SetActive(false);
}

void SiegeIcon::Draw(std::string_view sprite, std::string_view name, int level, std::string_view owner, bool own,
                     int balloon) {
    m_BuildingSprite->SetSprite(sprite);
    m_NameLabel->SetText(name);
    m_GuildLevelLabel->SetText(Format("Lv.{0}", level));
    m_OwnerClanNameLabel->SetText(Format("{0}", owner));
    // Both colours are set explicitly, so an icon that changes owner loses the highlight.
    m_OwnerClanNameLabel->SetColor(own ? kOwnColor : kWhite);
    // Balloon is a text's index, and 0 means none; the old text then stays behind the hidden root.
    m_BallonTipRoot->SetActive(balloon != 0);
    if (balloon != 0) m_ClanStateLabel->SetText(ErrorList::GetErrorText(balloon));
}

}  // namespace crownlane
