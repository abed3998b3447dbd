/*
 * Sells the heroes in the row for gold and rubies. `ClickEnchantBtn` drops heroes that may no
 * longer be given up, then sends the rest with the totals that `UpdatePrice` left in the two value
 * fields. The reply removes the heroes that were sent and sets the new balances. `m_NoOpenWindow`
 * then decides whether the sale ends there or reports its proceeds and reopens the window.
 */
#include "growth/SellCharWindow.h"

#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "shop/AchievementCntType.h"
#include "shop/AchievementListWindow.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/GrowthRules.h"

namespace crownlane {

namespace {

constexpr int kPanelId = 1500;
// A whole id, unlike the shared parts, which are counted from the panel: the gold price is 1500 +
// 33 = 1533.
constexpr int kRubyPriceId = 1536;

// A warning alone: the hero can still be added.
void WarnIfValuable(const CharInvenData& hero) {
    if (hero.m_CurGrade >= kEvolvingGrade) ShowText(Text::ValuableHeroChosen);
}

}  // namespace

SellCharWindow::SellCharWindow()
    : HeroPickWindow({"SellCharWindow", kPanelId, InnCharListSlotOpenType::SellHeroList,
                      InnCharListSlotOpenType::SellHero, kMaxResourceHeroes}) {}

void SellCharWindow::OpenWindow() {
    // The flag is read when a reply arrives, so clearing it here makes later replies show their
    // result.
    m_NoOpenWindow = false;
    OpenAfresh();
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::LEVELUP);
}

void SellCharWindow::CloseWindow() {
    m_ResourceCharList.clear();
    Window::CloseWindow();
}

void SellCharWindow::AddResourceChar(const HeroPtr& hero) {
    WarnIfValuable(*hero);
    HeroPickWindow::AddResourceChar(hero);
}

void SellCharWindow::AddResourceCharSummonWindow(const HeroPtr& hero) {
    WarnIfValuable(*hero);
    // The base method is bypassed, so the checks for a full row and for a hero already listed are
    // made here.
    if (!WantsMore() || isExistResourceList(*hero)) return;
    m_ResourceCharList.push_back(hero);
    UpdateResourceCharList();
}

void SellCharWindow::UpdatePrice() {
    const GameTableManager& tables = *Main::m_GameTableManager;
    // The sums cover the whole row on each call, so they start again from zero.
    m_GoldValue = m_RubyValue = 0;
    for (const HeroPtr& hero : m_ResourceCharList) {
        // Gold depends on the hero's grade, experience and options, rubies on its kind alone.
        const float percent = OptionPercent(tables, hero->m_BuffIndex, hero->m_BuffValue);
        m_GoldValue += HeroSaleGold(tables, hero->m_CurGrade, hero->m_CurExp, percent);
        m_RubyValue += HeroSaleRubies(*hero->pCHT);
    }
    ShowGoldPrice(m_GoldValue, true);
    Find<Label>(kRubyPriceId).SetText(Format("{0:N0}", m_RubyValue));
}

void SellCharWindow::ClickEnchantBtn() {
    std::erase_if(m_ResourceCharList, std::not_fn(IsSpare));
    UpdateResourceCharList();
    // If no hero is left after the check, nothing is sent.
    if (!m_ResourceCharList.empty()) Start(REQ_SellChar());
}

Routine SellCharWindow::REQ_SellChar() {
    auto fillKeys = [this](RequestPacket& keys) {
        AddResourceKey(keys);
        keys.Add("GoldValue", m_GoldValue).Add("RubyValue", m_RubyValue);
        Main::m_AchievementListWindow->AddAchievementCnt(kHeroesFedOrSold, static_cast<int>(m_ResourceCharList.size()));
    };
    return Main::m_PHPServerLayer->Send("sellchar", fillKeys, kDropWhenBusy);
}

void SellCharWindow::RES_SellChar(const ReplyPacket& reply) {
    if (Failed(reply)) return;
    const ReplyRow row = reply.Row();
    // Columns 1 and 3 are the new balances, which replace the old ones; columns 2 and 4 are the
    // proceeds, used just for the messages.
    const std::int64_t gold = row.Long(1), goldEarned = row.Long(2), rubies = row.Long(3), rubiesEarned = row.Long(4);
    RemoveSentResources();
    Main::m_UserData->m_GoldController.SetValue(gold);
    Main::m_UserData->m_JewelController.SetValue(rubies);
    if (m_NoOpenWindow) return;

    ShowText(Text::SoldForGold, goldEarned);
    ShowText(Text::SoldForRubies, rubiesEarned);
    RefreshInn();
    OpenWindow();
}

}  // namespace crownlane
