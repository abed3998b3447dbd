/*
 * Fills one map marker from plain values: Bind looks the widgets up once by child name, and Draw
 * then writes through the kept pointers, so Bind has to run first.
 */
#include "wars/siege/SiegeIcon.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ErrorList.h"

namespace crownlane {
namespace {

constexpr Color kOwnColor{255, 255, 0};

}  // namespace

void SiegeIcon::Bind(Node& node) {
    m_BuildingSprite = &FindPart<Sprite>(node, "Building");
    m_NameLabel = &FindPart<Label>(node, "Name");
    m_GuildLevelLabel = &FindPart<Label>(node, "Level");
    m_OwnerClanNameLabel = &FindPart<Label>(node, "Owner");
    m_BallonTipRoot = node.Find("Balloon");
    m_ClanStateLabel = &FindPart<Label>(node, "BalloonText");
    m_BallonTipRoot->SetActive(false);
}

void SiegeIcon::Draw(std::string_view sprite, std::string_view name, int level, std::string_view owner, bool own,
                     int balloon) {
    m_BuildingSprite->SetSprite(sprite);
    m_NameLabel->SetText(name);
    m_GuildLevelLabel->SetText(Format("Lv.{0}", level));
    m_OwnerClanNameLabel->SetText(Format("{0}", owner));
    // Both colours are set, since the same marker is drawn again: a target lost to another side
    // would otherwise stay yellow.
    m_OwnerClanNameLabel->SetColor(own ? kOwnColor : kWhite);
    m_BallonTipRoot->SetActive(balloon != 0);
    // The text is looked up just for a number other than 0; a hidden balloon keeps its former
    // words.
    if (balloon != 0) m_ClanStateLabel->SetText(ErrorList::GetErrorText(balloon));
}

}  // namespace crownlane
