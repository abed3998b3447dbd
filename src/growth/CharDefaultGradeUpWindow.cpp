/*
 * Trades a target hero and its picked resource for the form that the target's table row names as
 * next. Opening previews that form on the after card, and the price is a fixed sum of gold. The
 * reply then settles the payment, writes the new index and grade into the roster, and swaps this
 * window for the hero's card.
 */
#include "growth/CharDefaultGradeUpWindow.h"

#include "frame/Main.h"
#include "growth/BeforeChar.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/GrowthRules.h"

namespace crownlane {

namespace {

constexpr int kPanelId = 10500;

}  // namespace

CharDefaultGradeUpWindow::CharDefaultGradeUpWindow()
    : GrowthWindow({"CharDefaultGradeUpWindow", kPanelId, InnCharListSlotOpenType::DefaultGradeUpList,
                    InnCharListSlotOpenType::DefaultGradeUpresources}) {}

void CharDefaultGradeUpWindow::ShowTarget() {
    GrowthWindow::ShowTarget();
    // Works on a copy, so that the preview leaves the owned hero as it is.
    CharInvenData preview = *m_TargetCharInvenData;
    preview.m_CharIndex = preview.pCHT->m_DefaultGradeUpCHTIndex;
    preview.pCHT = Main::m_GameTableManager->Find_CHT_Table(preview.m_CharIndex);
    preview.m_PassiveIndex = CharInvenData::kNone;
    // Without a row for the next form, the after card keeps the target that the base call has
    // drawn.
    if (!preview.pCHT) return;
    m_AfterCharSlot->SetData(preview);
    m_AfterCharSlot->UpdateGrade(preview.m_CurGrade == kEvolvingGrade ? 1 : 0);
}

bool CharDefaultGradeUpWindow::isMatchingChar(const CharInvenData& hero) const {
    return IsEvolutionResource(*m_TargetCharInvenData->pCHT, *hero.pCHT);
}

void CharDefaultGradeUpWindow::UpdatePrice() { ShowGoldPrice(kEvolutionPrice, HasGold(kEvolutionPrice)); }

void CharDefaultGradeUpWindow::RES_chardefaultgradeup(const ReplyPacket& reply) {
    if (Failed(reply)) return;
    const ReplyRow row = reply.Row();
    const int uniqueIndex = row.Int(1), charIndex = row.Int(2), grade = row.Count(4);
    Settle(Payment::HeroAndGold, row.Long(3));
    Main::m_CharacterManager->UpdateCharAlbum(charIndex);
    Main::m_CharacterManager->UpdateCharIndexInvenChar(uniqueIndex, charIndex, grade);
    RefreshRoster();
    CloseWindow();
    ShowCard(uniqueIndex);
}

}  // namespace crownlane
