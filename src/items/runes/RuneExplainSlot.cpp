#include "items/runes/RuneExplainSlot.h"

#include "base/Numbers.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "items/runes/EnchantRuneWindow.h"
#include "items/runes/ExtractRuneWindow.h"
#include "items/runes/RuneSettingWindow.h"
#include "items/runes/RuneSlot.h"
#include "net/UserData.h"
#include "tables/CharInvenData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

Color RuneExplainSlot::GetRuneGradeShoadowColor(int grade) {
    constexpr std::array kShadows{Color{89, 37, 37, 255}, Color{189, 80, 52, 255}, Color{176, 91, 0, 255}};
    return InRange(grade - 1, kShadows) ? kShadows[grade - 1] : Color{255, 255, 255, 255};
}

void RuneExplainSlot::Awake() {
    Node& cell = *GetNode().Find("Rune");
    m_RuneSlot = cell.Get<RuneSlot>() ? cell.Get<RuneSlot>() : &cell.Add<RuneSlot>();
    Handle("ClickCommonBtn", [this] { ClickCommonBtn(); });
    Handle("ClickEnchantBtn", [this] { ClickEnchantBtn(); });
    Handle("ClickUnLockBtn", [this] { ClickUnLockBtn(); });
}

void RuneExplainSlot::SetData(int runeIndex) {
    m_iRuneIndex = runeIndex;
    m_pRuneTable = Main::m_GameTableManager->Find_RNT_Table(runeIndex);
    UpdateWindow();
}

void RuneExplainSlot::UpdateWindow() {
    const RuneTable* rune = m_pRuneTable;
    m_RuneSlot->SetData(rune);
    m_RuneSlot->SetActive(rune != nullptr);
    m_RuneSlot->m_ItemCntLabel->SetActive(m_RuneExplainSlotType != RuneExplainSlotType::Setting);

    Label& name = FindPart<Label>(GetNode(), "RuneName");
    name.SetText(rune ? CommonFuctions::GetRuneFullName(*rune) : "");
    TextBlock look = name.Look();
    look.m_OutlineColor = GetRuneGradeShoadowColor(rune ? rune->RuneGrade : 0);
    name.SetLook(look);
    FindPart<Label>(GetNode(), "Explain").SetText(rune ? "- " + CommonFuctions::GetRuneExpName(*rune) : "");
    UpdateButtons();
}

void RuneExplainSlot::UpdateButtons() {
    using enum RuneExplainSlotType;
    // A row that only shows a rune, as in the extraction, offers nothing.
    GetNode().Find("Buttons")->SetActive(m_pRuneTable != nullptr && m_RuneExplainSlotType != None);
    // Only a rune that a hero wears can be enchanted.
    GetNode().Find("Buttons/Enchant")->SetActive(m_RuneExplainSlotType == Setting);
    GetNode().Find("UnLock")->SetActive(m_iRuneIndex == CharInvenData::kLockedRuneSlot);
    Button& common = FindPart<Button>(GetNode(), "Common");
    if (m_RuneExplainSlotType == RuneExplainSlotType::SettingList) common.SetCaption(FormatText(Text::Equip));
    if (m_RuneExplainSlotType == RuneExplainSlotType::ExtractList) common.SetCaption(FormatText(Text::Extract));
    if (m_RuneExplainSlotType != RuneExplainSlotType::Setting) return;

    common.SetCaption(FormatText(Text::Unequip));
    if (RuneSlotUnlockPrice(m_iSlotIndex) > 0) m_iUpgradePrice = RuneSlotUnlockPrice(m_iSlotIndex);
    FindPart<Label>(GetNode(), "UnLock/Amount").SetText(Format("{0:N0}", m_iUpgradePrice));
}

// TODO(items): open the pet window's pop-up for a rune of the pets' list
void RuneExplainSlot::ClickCommonBtn() {
    if (!m_pRuneTable) return;
    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    RuneSettingWindow& window = *Main::m_RuneSettingWindow;
    const std::string name = CommonFuctions::GetRuneFullName(*m_pRuneTable);
    switch (m_RuneExplainSlotType) {
        case RuneExplainSlotType::SettingList:
            window.m_LastSettingRuneTable = m_pRuneTable;
            return boxes.Add_Message(GameMessageType::SettingRune, FormatText(Text::AskSetRune, name));
        case RuneExplainSlotType::Setting:
            window.m_LastRemoveRuneTable = m_pRuneTable;
            window.m_LastRemoveRuneSettingSlotArrayIndex = m_iSlotIndex;
            return boxes.Add_Message(GameMessageType::RemoveRune,
                                     FormatText(Text::AskRemoveRune, name, RemoveRunePrice(m_pRuneTable->RuneGrade)));
        case RuneExplainSlotType::ExtractList: return Main::m_ExtractRuneWindow->OpenWindow(*m_pRuneTable);
        default: return;
    }
}

void RuneExplainSlot::ClickEnchantBtn() {
    Main::m_EnchantRuneWindow->OpenWindow(Main::m_RuneSettingWindow->m_TargetCharInvenData, *this);
}

void RuneExplainSlot::ClickUnLockBtn() const {
    if (!Main::m_UserData->m_GoldController.isEnoughValue(m_iUpgradePrice)) return ShowText(Text::NotEnoughGold);
    Main::m_RuneSettingWindow->m_LastUnLockSlotArrayIndex = m_iSlotIndex;
    Main::m_MessageBoxManager->Add_Message(GameMessageType::UnlockRuneSlot,
                                           FormatText(Text::AskUnlockRuneSlot, m_iUpgradePrice));
}

}  // namespace crownlane
