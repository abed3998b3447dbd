/*
 * Raises the target's grade along two paths, a matching hero with gold or rubies alone. Both count
 * as growth once they are really sent, and both end in TakeReply, which differs only in the
 * payment it settles. The ruby path goes through a message box first.
 */
#include "growth/CharUpGradeWindow.h"

#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "growth/BeforeChar.h"
#include "tables/CharacterManager.h"
#include "tables/data/GrowthRules.h"

namespace crownlane {

namespace {

constexpr int kPanelId = 3000;
constexpr int kRubyPriceId = 3035;
constexpr int kRubyButtonId = 3036;

}  // namespace

CharUpGradeWindow::CharUpGradeWindow()
    : GrowthWindow({"CharUpGradeWindow", kPanelId, InnCharListSlotOpenType::UpGradeResourceList,
                    InnCharListSlotOpenType::UpgradeResource}) {}

void CharUpGradeWindow::InitGUI() {
    GrowthWindow::InitGUI();
    Handle("ClickRubyEnchantBtn", [this] { ClickRubyEnchantBtn(); });
}

// A partner needs the target's own grade and a full level. The target would pass this test itself,
// but IsCandidate has ruled it out before.
bool CharUpGradeWindow::isMatchingChar(const CharInvenData& hero) const {
    return hero.m_CurGrade == m_TargetCharInvenData->m_CurGrade && Main::m_CharacterManager->isMaxLevel(hero);
}

void CharUpGradeWindow::UpdatePrice() {
    const int grade = m_TargetCharInvenData->m_CurGrade;
    // Runs again after each change of the picks, so the raised grade and the gold price appear
    // with the first pick and go back to 0 when it is removed.
    const bool isChosen = !m_ResourceCharList.empty();
    m_AfterCharSlot->UpdateGrade(isChosen ? 1 : 0);
    const std::int64_t gold = isChosen ? GradeUpGoldPrice(*Main::m_GameTableManager, grade) : 0;
    ShowGoldPrice(gold, HasGold(gold));
    Find<Label>(kRubyPriceId).SetText(std::to_string(GradeUpRubyPrice(grade)));
    // Set without ShowGoldPrice, which also asks for a pick; rubies need none, so the balance
    // alone decides.
    EnableButton(kRubyButtonId, HasRubies(GradeUpRubyPrice(grade)));
}

void CharUpGradeWindow::ClickRubyEnchantBtn() {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::RubyUpGradeChar, FormatText(Text::AskRubyGradeUp));
}

Routine CharUpGradeWindow::REQ_UpGradeChar() {
    return Request("upgradechar", Payment::HeroAndGold, [](RequestPacket&) { CountGrowth(); });
}

Routine CharUpGradeWindow::REQ_RubyUpGradeChar() {
    return Request("rubyupgradechar", Payment::Rubies, [](RequestPacket&) { CountGrowth(); });
}

void CharUpGradeWindow::TakeReply(const ReplyPacket& reply, Payment payment) {
    if (Failed(reply)) return;
    const ReplyRow row = reply.Row();
    const int uniqueIndex = row.Int(1), grade = row.Count(2);
    Settle(payment, row.Long(3));
    Main::m_CharacterManager->UpdateGradeInvenChar(uniqueIndex, grade);
    RefreshRoster();
    CloseWindow();
    ShowCard(uniqueIndex);
}

}  // namespace crownlane
