/*
 * Buys tries at the target's next enchant level. Both payments send through RequestTry and meet in
 * TakeReply, which settles the cost and stores the level from the reply before it looks at the
 * outcome. The window then reopens on the same hero, with the chance for its current level, and
 * only a success brings up the card and the effect.
 */
#include "growth/EnchantCharWindow.h"

#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "tables/CharacterManager.h"
#include "tables/data/GrowthRules.h"

namespace crownlane {

namespace {

constexpr int kPanelId = 14700;
constexpr int kSuccessEffectId = 14738;
constexpr int kChanceId = 14739;

}  // namespace

EnchantCharWindow::EnchantCharWindow()
    : MasteryWindow({"EnchantCharWindow", kPanelId, InnCharListSlotOpenType::EnchantLevelList,
                     InnCharListSlotOpenType::EnchantLevelResources}) {}

void EnchantCharWindow::ShowTarget() {
    MasteryWindow::ShowTarget();
    FindNode(kSuccessEffectId).SetActive(false);
    const int chance = EnchantChancePercent(m_TargetCharInvenData->m_EnchantLevel);
    Find<Label>(kChanceId).SetText(Format("{0} {1}%", FormatText(Text::SuccessChance), chance));
}

bool EnchantCharWindow::IsFullyEnchanted() const { return m_TargetCharInvenData->m_EnchantLevel >= kMaxEnchantLevel; }

void EnchantCharWindow::ClickEnchantBtn() {
    // The level is tested at the click, since the price and button states take no account of it.
    if (IsFullyEnchanted()) return ShowText(Text::HeroFullyEnchanted);
    Start(REQ_EnchantLevelChar());
}

void EnchantCharWindow::ClickRubyEnchantBtn() {
    if (IsFullyEnchanted()) return ShowText(Text::HeroFullyEnchanted);
    // The button's state dates from the last pricing, so the balance is read again before the
    // question is asked.
    if (!HasRubies(kMasteryRubyPrice)) return ShowText(Text::NotEnoughRubies);
    Main::m_MessageBoxManager->Add_Message(GameMessageType::EnchantLevelChar, FormatText(Text::AskRubyEnchant));
}

void EnchantCharWindow::TakeReply(const ReplyPacket& reply, Payment payment) {
    if (Failed(reply)) return;
    const ReplyRow row = reply.Row();
    const int uniqueIndex = row.Int(1), enchantLevel = row.Count(3);
    const bool succeeded = row.Flag(2);
    Settle(payment, row.Long(4));
    Main::m_CharacterManager->UpdateEnchantLevelInvenChar(uniqueIndex, enchantLevel);
    RefreshRoster();
    Reopen(uniqueIndex);
    if (!succeeded) return ShowText(Text::HeroEnchantFailed);
    ShowCard(uniqueIndex);
    // Has to follow Reopen, because ShowTarget switches this effect off each time.
    FindNode(kSuccessEffectId).SetActive(true);
}

}  // namespace crownlane
