/*
 * Builds the hero and player records for a duel card and drives the widgets that such cards share.
 * Bind has to come first, since the other methods use the pointers it finds; the card's owner
 * supplies what the two buttons do.
 */
#include "wars/DuelCard.h"

#include "engine/figure/Figure.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

HeroPtr MakeMasterHero(int exp, int charIndex, int grade) {
    auto hero = std::make_shared<CharInvenData>();
    hero->m_CurExp = exp;
    hero->m_CharIndex = charIndex;
    hero->m_CurGrade = grade;
    // An unknown index leaves the record null, so users of the hero must test pCHT.
    hero->pCHT = Main::m_GameTableManager->Find_CHT_Table(charIndex);
    return hero;
}

FriendPtr MakeOwnCardPlayer() {
    const UserInfo& info = Main::m_UserData->m_UserInfo;
    const ClanData& clan = Main::m_UserData->m_MyClanData;
    FriendData me;
    me.m_UserID = info.m_ID;
    me.m_UserName = info.m_NickName;
    me.m_ClanLevel = clan.m_ClanLevel;
    me.m_ClanName = clan.m_ClanName;
    me.m_MaxBattleRating = info.m_BattleRating;
    return std::make_shared<const FriendData>(std::move(me));
}

void DuelCardWidgets::Bind(Node& card, std::function<void()> clickChar, std::function<void()> clickBattle) {
    m_ShowRoot = card.Find("Show");
    m_HideRoot = card.Find("Hide");
    m_CharNameLabel = card.Find("Show/Name")->Get<Label>();
    m_BattleRatingLabel = card.Find("Show/Rating")->Get<Label>();
    m_UpgradeCntLabel = card.Find("Show/Upgrade")->Get<Label>();
    m_StarSprite = card.Find("Show/Model/Stars")->Get<Sprite>();
    Node& model = *card.Find("Show/Model");
    m_Figure = model.FindBelow<Figure>();
    model.Get<Button>()->OnClick(std::move(clickChar));
    m_ChangeBtn = card.Find("Show/Battle")->Get<Button>();
    m_ChangeBtn->OnClick(std::move(clickBattle));
}

void DuelCardWidgets::ShowFilled(bool filled) {
    // Exactly one of the two roots is active at a time.
    m_ShowRoot->SetActive(filled);
    m_HideRoot->SetActive(!filled);
    if (filled) m_UpgradeCntLabel->SetText("");
}

void DuelCardWidgets::ShowModel(const std::string& model) {
    if (model == m_ShownModel) return;
    // Stored before loading, so a name that fails to load is not tried again until another one is
    // shown.
    m_ShownModel = model;
    // Clearing after a failed load keeps the former hero's figure from standing on the new card.
    if (model.empty() || !m_Figure->Load(model)) m_Figure->Clear();
}

}  // namespace crownlane
