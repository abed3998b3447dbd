/*
 * Carries out the button presses of the hero panel. A press either opens another window for the
 * shown hero, sends a request through the inn, or puts a question to the player first. The tests
 * here use the level and cap that SetData worked out when the hero was last shown, so the panel
 * has to be refreshed after the hero changes. For a passive reset, the cost is stored in the panel
 * when the question is asked and read again when the yes arrives.
 */
#include <algorithm>

#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "growth/CharCardInfoSlot.h"
#include "growth/CharCardWindow.h"
#include "growth/CharDefaultGradeUpWindow.h"
#include "growth/CharEnchantWindow.h"
#include "growth/CharUpGradeWindow.h"
#include "growth/EnchantCharWindow.h"
#include "growth/EnchantOptionWindow.h"
#include "growth/SkillLevelUpSlot.h"
#include "items/runes/RuneSettingWindow.h"
#include "items/weapons/SpecialWeaponSettingWindow.h"
#include "lobby/inn/INNWindowManager.h"
#include "net/UserData.h"
#include "social/boards/CharNoticeWindow.h"
#include "tables/CharacterManager.h"
#include "tables/data/GrowthRules.h"
#include "tables/data/InnRules.h"

namespace crownlane {

namespace {

// The hero comes by value, so this call holds its own share of it while the windows close. The
// card closes first, then the two windows beneath it, and the new window opens last.
void Open(GrowthWindow& window, HeroPtr hero) {
    Main::m_CharCardWindow->CloseWindow();
    // These two stay open under the card, and would go on offering heroes that the next window uses up.
    for (Window* other : {Main::m_CharEnchantWindow.AsWindow(), Main::m_EnchantCharWindow.AsWindow()}) {
        // The requested window may be one of the two. It is then left open and simply given the
        // new hero.
        if (other != &window && other->m_isVisible) other->CloseWindow();
    }
    window.OpenWindow(std::move(hero));
}

INNWindowManager& Inn() { return *Main::m_INNWindowManager; }

/// The inn runs it, because a panel's own routines end when its window closes.
void Ask(Routine request) { Inn().Start(std::move(request)); }

}  // namespace

// Closing the card clears the figure but keeps m_pCharInvenData, so the hero can still be handed
// on afterwards. The other buttons that close the card count on this too.
void CharCardInfoSlot::ClickCharNoticeBtn() {
    Main::m_CharCardWindow->CloseWindow();
    Main::m_CharNoticeWindow->OpenWindow(m_pCharInvenData);
}

// The handlers capture the panel and not a hero. They read m_pCharInvenData when pressed, so
// binding them once in Awake serves whichever hero is shown later.
void CharCardInfoSlot::HandleButtons() {
    Handle("ClickCharNoticeBtn", [this] { ClickCharNoticeBtn(); });
    Handle("ClickEnchantBtn", [this] { ClickEnchantBtn(); });
    Handle("ClickEnchantBlackFeatherBtn", [this] { ClickEnchantBlackFeatherBtn(); });
    Handle("ClickUpgradeBtn", [this] { ClickUpgradeBtn(); });
    Handle("ClickEnchantOptionBtn", [this] { ClickEnchantOptionBtn(); });
    Handle("ClickEnchantLevelBtn", [this] { ClickEnchantLevelBtn(); });
    Handle("ClickDefaultGradeUpBtn", [this] { ClickDefaultGradeUpBtn(); });
    Handle("ClickSkillLevelUp1", [this] { ClickSkillLevelUp1(); });
    Handle("ClickSkillLevelUp10", [this] { ClickSkillLevelUp10(); });
    Handle("ClickLockBtn", [this] { ClickLockBtn(); });
    Handle("ClickGoStoreHouseBtn", [this] { ClickGoStoreHouseBtn(); });
    Handle("ClickGoInnBtn", [this] { ClickGoInnBtn(); });
    Handle("ClickPassiveOpen", [this] { ClickPassiveOpen(); });
    Handle("ClickResetPassiveBtn", [this] { ClickResetPassiveBtn(); });
    Handle("ClickRuneSettingBtn", [this] { ClickRuneSettingBtn(); });
    Handle("ClickSetSpecialWeaponBtn", [this] { ClickSetSpecialWeaponBtn(); });
}

void CharCardInfoSlot::ClickRuneSettingBtn() {
    if (m_iLevel < kMasteryLevel) return ShowText(Text::RunesNeedLevel100);
    Main::m_CharCardWindow->CloseWindow();
    Main::m_RuneSettingWindow->OpenWindow(m_pCharInvenData);
}

void CharCardInfoSlot::ClickSetSpecialWeaponBtn() {
    if (m_iLevel < kMasteryLevel) return ShowText(Text::WeaponNeedsLevel100);
    Main::m_CharCardWindow->CloseWindow();
    Main::m_SpecialWeaponSettingWindow->OpenWindow(m_pCharInvenData);
}

// The cap is that of the hero's present grade. A hero standing at it has to go up a grade before
// it can take more experience.
void CharCardInfoSlot::ClickEnchantBtn() {
    if (m_iLevel >= m_iMaxLevel) return ShowText(Text::HeroAtLevelCap);
    Open(*Main::m_CharEnchantWindow, m_pCharInvenData);
}

void CharCardInfoSlot::ClickUpgradeBtn() {
    // Tested before the level, so that a hero of the top grade is not told to reach a maximum
    // level for a step that does not exist.
    if (m_pCharInvenData->m_CurGrade >= kHighestGrade) return ShowText(Text::HeroAtTopGrade);
    // The reverse of the test in ClickEnchantBtn: with a cap of 40, level 39 may still be fed and
    // level 40 may go up a grade.
    if (m_iLevel < m_iMaxLevel) return ShowText(Text::GradeUpNeedsMaxLevel);
    Open(*Main::m_CharUpGradeWindow, m_pCharInvenData);
}

void CharCardInfoSlot::ClickEnchantOptionBtn() {
    if (m_iLevel < kMasteryLevel) return ShowText(Text::OptionNeedsLevel100);
    Open(*Main::m_EnchantOptionWindow, m_pCharInvenData);
}

void CharCardInfoSlot::ClickEnchantLevelBtn() {
    if (m_iLevel < kMasteryLevel) return ShowText(Text::EnchantNeedsLevel100);
    Open(*Main::m_EnchantCharWindow, m_pCharInvenData);
}

void CharCardInfoSlot::ClickDefaultGradeUpBtn() { Open(*Main::m_CharDefaultGradeUpWindow, m_pCharInvenData); }

// Only prepares the question. Nothing is spent or sent here; the hero and the number of feathers
// wait in the message box manager for the answer.
void CharCardInfoSlot::ClickEnchantBlackFeatherBtn() {
    const GameTableManager& tables = *Main::m_GameTableManager;
    const CharInvenData& hero = *m_pCharInvenData;
    const SummonStoneTable* owned = tables.Find_SUT_Table(kBlackFeatherStone);
    if (!owned || owned->m_CurCnt <= 0) return ShowText(Text::NoBlackFeathers);
    // Uses no more feathers than the cap calls for: with 30 owned and 12 needed it offers 12, and
    // with 5 owned it offers 5. The price and the text follow from this number.
    const int feathers = std::min(owned->m_CurCnt, BlackFeathersToCap(tables, hero.m_CurGrade, hero.m_CurExp));
    const std::int64_t price = BlackFeatherPrice(feathers, hero.m_CurGrade);
    if (!Main::m_UserData->m_GoldController.isEnoughValue(price)) return ShowText(Text::NotEnoughGold);

    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    // Add_Message receives just a type and a text, so the target and the amount have to be stored
    // beside it, before the question is added.
    boxes.m_iBFTargetUniqueIndex = hero.m_UniqueIndex;
    boxes.m_iBFNeedBlackFeatherCnt = feathers;
    boxes.Add_Message(GameMessageType::BlackFeatherLevelUp,
                      FormatText(Text::AskBlackFeatherLevelUp, feathers * kExpPerBlackFeather, feathers, price));
}

// Needs a layout with a SkillUp1 node, as Awake leaves the pointer null without one. The ten-level
// button needs SkillUp10 in the same way.
void CharCardInfoSlot::ClickSkillLevelUp1() { LevelUpSkill(*m_SkillLevelUpSlot_1); }

void CharCardInfoSlot::ClickSkillLevelUp10() { LevelUpSkill(*m_SkillLevelUpSlot_10); }

// The price and the permission were set on the step when ShowSkill handed it the hero. Gold is
// tested first, so a player who lacks it hears about gold even when the skill can go no further.
void CharCardInfoSlot::LevelUpSkill(const SkillLevelUpSlot& step) {
    if (!Main::m_UserData->m_GoldController.isEnoughValue(step.m_LevelUpPrice)) return ShowText(Text::NotEnoughGold);
    if (!step.m_LevelUpEnable) return ShowText(Text::CannotLevelFurther);
    Ask(Inn().REQ_skilllevelup(step));
}

void CharCardInfoSlot::ClickLockBtn() {
    // Sends the state that the toggle shows now, not the opposite of the hero's stored m_isLock.
    const int lock = m_Sheet.Get<Toggle>("Lock")->IsOn() ? CharInvenData::kLocked : CharInvenData::kFree;
    Ask(Inn().REQ_setcharlock(lock, m_pCharInvenData->m_UniqueIndex));
}

void CharCardInfoSlot::ClickGoStoreHouseBtn() {
    Ask(Inn().REQ_setcharstore(CharInvenData::kStored, m_pCharInvenData->m_UniqueIndex));
}

// The same request as for storing, with another state. Free, locked and stored share the one field
// m_isLock, and the way back from the storehouse passes kLocked, not kFree.
void CharCardInfoSlot::ClickGoInnBtn() {
    Ask(Inn().REQ_setcharstore(CharInvenData::kLocked, m_pCharInvenData->m_UniqueIndex));
}

void CharCardInfoSlot::ClickPassiveOpen() {
    if (!Main::m_UserData->m_JewelController.isEnoughValue(kPassiveOpenRubies)) return ShowText(Text::NotEnoughRubies);
    // Off and then on, so that the node is activated afresh even if it was already showing.
    m_Sheet.SetActive("PassiveEffect", false);
    m_Sheet.SetActive("PassiveEffect", true);
    Ask(Inn().REQ_passiveopen(m_pCharInvenData));
}

// Chooses between paying with card pieces and paying with rubies. A kind without a piece cost goes
// straight to the ruby question, priced as kUsualResetPieces pieces.
void CharCardInfoSlot::ClickResetPassiveBtn() {
    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    // Yes goes to the panel that asked last. Panels live as long as the boxes do.
    boxes.OnYes(GameMessageType::ResetPassive, [this] { ClickPassiveResetOKMessageBtn(); });
    boxes.OnYes(GameMessageType::ResetRubyPassive, [this] { ClickPassiveRubyResetOKMessageBtn(); });

    const GameTableManager& tables = *Main::m_GameTableManager;
    const CharTable& kind = *m_pCharInvenData->pCHT;
    const std::optional<PassiveResetCost> cost = PassiveResetCostOf(kind, tables);
    if (cost) m_iCharCardIndex = cost->m_CardIndex;
    m_iNeedPieceCnt = cost ? cost->m_Pieces : kUsualResetPieces;
    // Rubies replace the whole piece cost and not just the shortfall: with 19 of 20 pieces, the
    // ruby price is still that of 20.
    if (cost && tables.Find_CHT_Table(m_iCharCardIndex)->m_CharCardCnt >= m_iNeedPieceCnt) {
        return boxes.Add_Message(
            GameMessageType::ResetPassive,
            FormatText(Text::AskPiecePassiveReset, Main::m_CharacterManager->GetElementName(kind.m_Elements),
                       kind.m_CharName[Main::m_UserData->m_SelectedLanguageIndex]));
    }
    const int question = !cost                                   ? Text::AskRubyOnlyPassiveReset
                         : kind.m_DefaultGrade == kEvolvingGrade ? Text::AskRubyPassiveReset
                                                                 : Text::AskRubyPassiveResetEvolved;
    boxes.Add_Message(GameMessageType::ResetRubyPassive, FormatText(question, m_iNeedPieceCnt * kRubiesPerResetPiece));
}

// The answer comes some time after the question, and SetData may have been given null in between,
// so the hero is tested again.
void CharCardInfoSlot::ClickPassiveResetOKMessageBtn() {
    if (m_pCharInvenData) Ask(Inn().REQ_passivereset(m_pCharInvenData, m_iCharCardIndex, m_iNeedPieceCnt));
}

void CharCardInfoSlot::ClickPassiveRubyResetOKMessageBtn() {
    const int price = m_iNeedPieceCnt * kRubiesPerResetPiece;
    // The first look at the ruby balance. The question is put whatever the player owns, and a yes
    // that cannot be paid for ends here with a message.
    if (!Main::m_UserData->m_JewelController.isEnoughValue(price)) return ShowText(Text::NotEnoughRubies);
    if (m_pCharInvenData) Ask(Inn().REQ_passiverubyreset(m_pCharInvenData, m_iCharCardIndex, m_iNeedPieceCnt));
}

}  // namespace crownlane
