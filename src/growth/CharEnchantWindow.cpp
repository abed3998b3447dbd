/*
 * Feeds picked heroes to the target and previews the experience they give. Each repricing
 * recomputes the capped total, and that total in turn decides whether another hero may be added.
 * The reply's values go into the profile and the roster, and the window then reopens on the same
 * hero for the next feeding. The black feather request shares only the reply checks and the roster
 * update, and works without the window's target or picks.
 */
#include "growth/CharEnchantWindow.h"

#include <algorithm>

#include "base/Numbers.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "growth/BeforeChar.h"
#include "net/PHPServerLayer.h"
#include "shop/AchievementCntType.h"
#include "shop/AchievementListWindow.h"
#include "shop/summon/SummonStoneManager.h"
#include "tables/CharacterManager.h"
#include "tables/data/GrowthRules.h"

namespace crownlane {

namespace {

constexpr int kPanelId = 2900;

}  // namespace

CharEnchantWindow::CharEnchantWindow()
    : GrowthWindow({"CharEnchantWindow", kPanelId, InnCharListSlotOpenType::EnchantResourceList,
                    InnCharListSlotOpenType::EnchantResource, kMaxResourceHeroes}) {}

void CharEnchantWindow::ShowTarget() {
    GrowthWindow::ShowTarget();
    // Has to be set before OpenAfresh, which prices the still empty list and reads this cap in
    // UpdatePrice.
    m_iMaxExp = Main::m_CharacterManager->GetThisGardeMaxExp(m_TargetCharInvenData->m_CurGrade);
}

void CharEnchantWindow::OpenWindow(HeroPtr target) {
    GrowthWindow::OpenWindow(std::move(target));
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::LEVELUP);
}

void CharEnchantWindow::AddResourceChar(const HeroPtr& food) {
    // Tests the total of the earlier picks, so the hero that crosses the cap is still accepted and
    // only the one after it is refused.
    if (m_iNewExp >= m_iMaxExp) return ShowText(Text::CannotLevelFurther);
    const CharInvenData& target = *m_TargetCharInvenData;
    // This only warns; the hero is handed on to the base all the same.
    if (food->m_CurGrade > target.m_CurGrade || food->m_CurExp > target.m_CurExp) ShowText(Text::ValuableHeroChosen);
    GrowthWindow::AddResourceChar(food);
}

void CharEnchantWindow::UpdatePrice() {
    const CharInvenData& target = *m_TargetCharInvenData;
    float addExp = 0;
    for (const HeroPtr& food : m_ResourceCharList) {
        addExp += FoodExp(*Main::m_GameTableManager, food->m_CurGrade, food->m_CurExp);
    }
    // The gain is cut to the room below the cap: with 40 of 99 and food worth 75, it is min(75,
    // 59) = 59 and the total 99. The price below is still worked out from the full 75.
    m_iNewExp = target.m_CurExp + std::min(ToInt(addExp), m_iMaxExp - target.m_CurExp);
    m_AfterCharSlot->UpdateExp(m_iNewExp);
    const std::int64_t price = FeedingPrice(addExp, target.m_CurGrade);
    ShowGoldPrice(price, HasGold(price) && !Main::m_CharacterManager->isMaxLevel(target));
}

Routine CharEnchantWindow::REQ_EnchantChar() {
    // Counted in the callback, so a press that is dropped while the connection is busy adds
    // nothing to the achievement.
    return Request("enchantchar", Payment::HeroAndGold, [this](RequestPacket&) {
        Main::m_AchievementListWindow->AddAchievementCnt(kHeroesFedOrSold, static_cast<int>(m_ResourceCharList.size()));
    });
}

void CharEnchantWindow::RES_EnchantChar(const ReplyPacket& reply) {
    if (Failed(reply)) return;
    const ReplyRow row = reply.Row();
    const int uniqueIndex = row.Int(1), exp = row.Count(2), profileGrade = row.Count(6);
    const float profileExp = row.Float(4);
    Settle(Payment::HeroAndGold, row.Long(3));

    UserData& user = *Main::m_UserData;
    user.m_UserInfo.m_Exp = profileExp;
    user.m_UserInfo.m_CurExpCharCurGrade = profileGrade;
    user.m_OnProfileChanged();
    // The roster must hold the new experience before the next three calls, which redraw from it or
    // look the hero up in it.
    Main::m_CharacterManager->UpdateExpInvenChar(uniqueIndex, exp);
    RefreshRoster();
    Reopen(uniqueIndex);
    ShowCard(uniqueIndex);
}

// Bypasses Request, which would read the target; the hero comes as an argument, so the window need
// not have been opened.
Routine CharEnchantWindow::REQ_EnchantCharBlackFeather(int uniqueIndex, int feathers) {
    auto fillKeys = [uniqueIndex, feathers](RequestPacket& keys) {
        keys.Add("TargetCharUniqueIndex", uniqueIndex).Add("NeedBlackFeatherCnt", feathers);
    };
    return Main::m_PHPServerLayer->Send("enchantcharblackfeather", fillKeys, kDropWhenBusy);
}

void CharEnchantWindow::RES_EnchantCharBlackFeather(const ReplyPacket& reply) {
    if (Failed(reply)) return;
    const ReplyRow row = reply.Row();
    const int uniqueIndex = row.Int(1), exp = row.Count(2);
    const std::int64_t gold = row.Long(3);
    UserData& user = *Main::m_UserData;
    user.m_SummonStoneManager->LoadStatString(row.Text(5));
    user.m_OnProfileChanged();
    // Set directly instead of through Settle, because no heroes were sent and there is no record
    // of them to remove.
    user.m_GoldController.SetValue(gold);
    Main::m_CharacterManager->UpdateExpInvenChar(uniqueIndex, exp);
    RefreshRoster();
    ShowCard(uniqueIndex);
}

}  // namespace crownlane
