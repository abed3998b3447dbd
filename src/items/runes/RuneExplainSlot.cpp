/*
 * Draws one rune row and turns its buttons into questions or windows. SetData resolves the index
 * to a table record, then UpdateWindow fills the texts and UpdateButtons picks the buttons by the
 * row's type. The row sends no request itself: a click leaves its subject with the message box
 * manager or opens another window. The type and the slot index are plain fields that the owner
 * sets, and they must be in place before SetData, which reads them while drawing.
 */
#include "items/runes/RuneExplainSlot.h"

#include "base/Numbers.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "items/pets/PetExpRuneWindow.h"
#include "items/runes/EnchantRuneWindow.h"
#include "items/runes/ExtractRuneWindow.h"
#include "items/runes/RuneSettingWindow.h"
#include "items/runes/RuneSlot.h"
#include "net/UserData.h"
#include "social/boards/CharNoticeWindow.h"
#include "tables/CharInvenData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

Color RuneExplainSlot::GetRuneGradeShoadowColor(int grade) {
    constexpr std::array kShadows{Color{89, 37, 37, 255}, Color{189, 80, 52, 255}, Color{176, 91, 0, 255}};
    // Grades start at 1 and the array at 0, so grade 3 takes entry 2. Grade 0, which UpdateWindow
    // passes for a row without a rune, falls outside and gets opaque white.
    return InRange(grade - 1, kShadows) ? kShadows[grade - 1] : Color{255, 255, 255, 255};
}

void RuneExplainSlot::Awake() {
    Node& cell = *GetNode().Find("Rune");
    // A layout whose cell already carries a RuneSlot keeps it, so the cell never gets a second one
    // from here.
    m_RuneSlot = cell.Get<RuneSlot>() ? cell.Get<RuneSlot>() : &cell.Add<RuneSlot>();
    m_RuneNameLabel = &FindPart<Label>(GetNode(), "RuneName");
    m_RuneExplainLabel = &FindPart<Label>(GetNode(), "Explain");
    m_BtnObj = GetNode().Find("Buttons");
    m_RuneBtnLabel = FindPart<Button>(*m_BtnObj, "Common").Caption();
    m_UnLockObj = GetNode().Find("UnLock");
    m_UnLockBtn_Label = m_UnLockObj->Get<Button>()->Caption();
    m_UnLockBtn_PriceTypeSprite = &FindPart<Sprite>(*m_UnLockObj, "Icon");
    m_UnLockBtn_PriceLabel = &FindPart<Label>(*m_UnLockObj, "Amount");
    Handle("ClickCommonBtn", [this] { ClickCommonBtn(); });
    Handle("ClickRuneNoticeBtn", [this] { ClickRuneNoticeBtn(); });
    Handle("ClickEnchantBtn", [this] { ClickEnchantBtn(); });
    Handle("ClickUnLockBtn", [this] { ClickUnLockBtn(); });
}

void RuneExplainSlot::SetData(int runeIndex) {
    // The raw index is kept beside the pointer because a null record alone can't tell an open slot
    // from a locked one; UpdateButtons compares the index with the locked mark.
    m_iRuneIndex = runeIndex;
    m_pRuneTable = Main::m_GameTableManager->Find_RNT_Table(runeIndex);
    UpdateWindow();
}

void RuneExplainSlot::UpdateWindow() {
    const RuneTable* rune = m_pRuneTable;
    m_RuneSlot->SetData(rune);
    m_RuneSlot->SetActive(rune != nullptr);
    // A worn rune is a single piece in a slot, so the owned count is hidden there and shown in the
    // other types of row.
    m_RuneSlot->m_ItemCntLabel->SetActive(m_RuneExplainSlotType != RuneExplainSlotType::Setting);

    Label& name = *m_RuneNameLabel;
    name.SetText(rune ? CommonFuctions::GetRuneFullName(*rune) : "");
    TextBlock look = name.Look();
    look.m_OutlineColor = GetRuneGradeShoadowColor(rune ? rune->RuneGrade : 0);
    name.SetLook(look);
    m_RuneExplainLabel->SetText(rune ? "- " + CommonFuctions::GetRuneExpName(*rune) : "");
    UpdateButtons();
}

void RuneExplainSlot::UpdateButtons() {
    using enum RuneExplainSlotType;
    // A row that only shows a rune, as in the extraction, offers nothing.
    m_BtnObj->SetActive(m_pRuneTable != nullptr && m_RuneExplainSlotType != None);
    // Only a rune that a hero wears can be enchanted.
    m_BtnObj->Find("Enchant")->SetActive(m_RuneExplainSlotType == Setting);
    m_UnLockObj->SetActive(m_iRuneIndex == CharInvenData::kLockedRuneSlot);
    if (m_RuneExplainSlotType == RuneExplainSlotType::SettingList) m_RuneBtnLabel->SetText(FormatText(Text::Equip));
    if (m_RuneExplainSlotType == RuneExplainSlotType::ExtractList) m_RuneBtnLabel->SetText(FormatText(Text::Extract));
    if (m_RuneExplainSlotType == RuneExplainSlotType::PetExpList) m_RuneBtnLabel->SetText(FormatText(Text::FeedPet));
    // Only a hero's slot has an unlock price, so the other rows stop here and leave
    // m_iUpgradePrice alone.
    if (m_RuneExplainSlotType != RuneExplainSlotType::Setting) return;

    m_RuneBtnLabel->SetText(FormatText(Text::Unequip));
    // Only a positive price replaces the stored one, which ClickUnLockBtn later checks and shows
    // in its question.
    if (RuneSlotUnlockPrice(m_iSlotIndex) > 0) m_iUpgradePrice = RuneSlotUnlockPrice(m_iSlotIndex);
    m_UnLockBtn_PriceLabel->SetText(Format("{0:N0}", m_iUpgradePrice));
}

void RuneExplainSlot::ClickCommonBtn() {
    if (!m_pRuneTable) return;
    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    const std::string name = CommonFuctions::GetRuneFullName(*m_pRuneTable);
    switch (m_RuneExplainSlotType) {
        case RuneExplainSlotType::SettingList:
            boxes.m_SettingRuneTable = m_pRuneTable;
            return boxes.Add_Message(GameMessageType::SettingRune, FormatText(Text::AskSetRune, name));
        case RuneExplainSlotType::Setting:
            // The box gets the whole row instead of the rune, since a removal needs both the rune
            // and its slot index, as RuneSettingWindow::ClickRuneRemoveBtn shows.
            boxes.m_pRemoveRuneExplainSlot = this;
            return boxes.Add_Message(GameMessageType::RemoveRune,
                                     FormatText(Text::AskRemoveRune, name, RemoveRunePrice(m_pRuneTable->RuneGrade)));
        case RuneExplainSlotType::ExtractList: return Main::m_ExtractRuneWindow->OpenWindow(*m_pRuneTable);
        case RuneExplainSlotType::PetExpList: return Main::m_PetExpRuneWindow->OpenWindow(*m_pRuneTable);
        default: return;
    }
}

void RuneExplainSlot::ClickEnchantBtn() {
    // The hero comes from the setting window, because the row knows only its slot and not whose
    // slot it is.
    Main::m_EnchantRuneWindow->OpenWindow(Main::m_RuneSettingWindow->m_TargetCharInvenData, *this);
}

void RuneExplainSlot::ClickUnLockBtn() const {
    // Gold is checked before the question is asked, so a player who can't pay gets the notice and
    // no box.
    if (!Main::m_UserData->m_GoldController.isEnoughValue(m_iUpgradePrice)) return ShowText(Text::NotEnoughGold);
    Main::m_MessageBoxManager->m_RuneSlotUnlockIndex = m_iSlotIndex;
    Main::m_MessageBoxManager->Add_Message(GameMessageType::UnlockRuneSlot,
                                           FormatText(Text::AskUnlockRuneSlot, m_iUpgradePrice));
}

void RuneExplainSlot::ClickRuneNoticeBtn() const {
    if (m_pRuneTable) Main::m_CharNoticeWindow->OpenWindow(*m_pRuneTable);
}

}  // namespace crownlane
