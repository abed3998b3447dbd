/*
 * Fills a weapon row and handles its buttons, with m_WeaponExplainSlotType deciding what is shown.
 * SetData resolves the table position to a record and UpdateWindow draws it, so the type has to be
 * set before SetData for the right buttons to appear. The clicks open other windows or ask a
 * question, but send no request themselves. The hero is not held here: it is read from the setting
 * window whenever it is needed.
 */
#include "items/weapons/WeaponExplainSlot.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "items/common/InLanguage.h"
#include "items/weapons/EnchantWeaponWindow.h"
#include "items/weapons/ExtractWeaponWindow.h"
#include "items/weapons/SpecialWeaponSettingWindow.h"
#include "items/weapons/SpecialWeaponSlot.h"
#include "social/boards/CharNoticeWindow.h"
#include "tables/CharInvenData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

// Borrows the text of the rune with the same effect and uses it as a format string. The value goes
// in wrapped in colour marks, so "Attack {0}" with 5 becomes "Attack [22ff22]5[-]". Without such a
// rune the text is empty.
std::string WeaponEffectText(const SpecialWeaponTable& weapon) {
    const RuneTable* rune = Main::m_GameTableManager->Find_RNT_Table_EffectIndex(weapon.m_WeaponEffect);
    if (!rune) return "";
    return Format(InLanguage(rune->m_Explain), Format("[22ff22]{0}[-]", weapon.m_WeaponEffectValue));
}

void WeaponExplainSlot::Awake() {
    Node& cell = *GetNode().Find("Weapon");
    // The cell may already carry a weapon slot; it is reused, so that two components don't draw on
    // the same node.
    m_SpecialWeaponSlot =
        cell.Get<SpecialWeaponSlot>() ? cell.Get<SpecialWeaponSlot>() : &cell.Add<SpecialWeaponSlot>();
    m_RuneNameLabel = &FindPart<Label>(GetNode(), "Name");
    m_RuneExplainLabel = &FindPart<Label>(GetNode(), "Explain");
    m_BtnObj = GetNode().Find("Buttons");
    m_RuneBtnLabel = FindPart<Button>(*m_BtnObj, "Common").Caption();
    Handle("ClickCommonBtn", [this] { ClickCommonBtn(); });
    Handle("ClickWeaponNoticeBtn", [this] { ClickWeaponNoticeBtn(); });
    Handle("ClickEnchantBtn", [this] { ClickEnchantBtn(); });
    Handle("ClickExtractBtn", [this] { ClickExtractBtn(); });
}

// An index that matches no record leaves a null table pointer, which UpdateWindow draws as an
// empty row.
void WeaponExplainSlot::SetData(int weaponIndex) {
    m_iSpecialWeaponIndex = weaponIndex;
    m_pSpecialWeaponTable = Main::m_GameTableManager->Find_SWT_Table(weaponIndex);
    UpdateWindow();
}

// False as well when no hero is set or the row is empty, so a true result lets callers dereference
// both.
bool WeaponExplainSlot::FitsHero() const {
    const CharInvenData* hero = Main::m_SpecialWeaponSettingWindow->m_TargetCharInvenData.get();
    return hero && hero->pCHT && m_pSpecialWeaponTable && hero->pCHT->m_ArmyType == m_pSpecialWeaponTable->m_ArmyType;
}

void WeaponExplainSlot::UpdateWindow() {
    using enum WeaponExplainSlotType;
    const SpecialWeaponTable* weapon = m_pSpecialWeaponTable;
    m_SpecialWeaponSlot->SetData(weapon);
    m_SpecialWeaponSlot->SetActive(weapon != nullptr);
    m_RuneNameLabel->SetText(weapon ? InLanguage(weapon->m_Name) : "");
    m_RuneExplainLabel->SetText(weapon ? WeaponEffectText(*weapon) : "");
    Label& count = *m_SpecialWeaponSlot->m_ItemCntLabel;
    count.GetNode().SetActive(m_WeaponExplainSlotType != Setting);
    // SetData above has just written the name and class into this label. Here the owned count
    // replaces them, so this must come after that call. For the hero's own weapon the label is
    // hidden instead.
    if (weapon && m_WeaponExplainSlotType != Setting) count.SetText(Format("{0}", weapon->m_CurCnt));

    const bool listed = m_WeaponExplainSlotType == SettingList;
    // A listed weapon of another class stays visible but gets no buttons, whereas the hero's own
    // weapon has them whatever its class. Type None has none at all.
    m_BtnObj->SetActive(weapon && m_WeaponExplainSlotType != None && (!listed || FitsHero()));
    m_RuneBtnLabel->SetText(FormatText(listed ? Text::Equip : Text::Unequip));
    m_BtnObj->Find("Enchant")->SetActive(m_WeaponExplainSlotType == Setting);
    m_BtnObj->Find("Extract")->SetActive(listed);
}

void WeaponExplainSlot::ClickCommonBtn() const {
    if (!m_pSpecialWeaponTable) return;
    SpecialWeaponSettingWindow& window = *Main::m_SpecialWeaponSettingWindow;
    const std::string& name = InLanguage(m_pSpecialWeaponTable->m_Name);
    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    if (m_WeaponExplainSlotType == WeaponExplainSlotType::Setting) {
        // The box is handed this row itself, so the row must still exist when the question is
        // answered.
        boxes.m_pRemoveSepcialWeaponExplainSlot = this;
        return boxes.Add_Message(GameMessageType::RemoveSpecialWeapon,
                                 FormatText(Text::AskRemoveWeapon, name, kRemoveSpecialWeaponPrice));
    }
    if (m_WeaponExplainSlotType != WeaponExplainSlotType::SettingList) return;
    // Asked again at the click, because the buttons reflect the hero at the last UpdateWindow.
    // Passing it also guarantees the hero that is dereferenced next.
    if (!FitsHero()) {
        return ShowText(Text::WeaponForOtherClass,
                        FormatText(Text::ArmyKnight + static_cast<int>(m_pSpecialWeaponTable->m_ArmyType)));
    }
    if (window.m_TargetCharInvenData->m_SpecialWeaponIndex != CharInvenData::kNone) {
        return ShowText(Text::WeaponAlreadySet);
    }
    // The record is handed over rather than the row, since a list cell can be refilled with
    // another weapon while the box is open.
    boxes.m_SettingSpecialWeaponTable = m_pSpecialWeaponTable;
    boxes.Add_Message(GameMessageType::SettingSpecialWeapon, FormatText(Text::AskSetWeapon, name));
}

void WeaponExplainSlot::ClickEnchantBtn() const {
    // A hero without a weapon needs no check here, as the popup's OpenWindow returns early for it.
    Main::m_EnchantWeaponWindow->OpenWindow(Main::m_SpecialWeaponSettingWindow->m_TargetCharInvenData);
}

void WeaponExplainSlot::ClickExtractBtn() const {
    if (m_pSpecialWeaponTable) Main::m_ExtractWeaponWindow->OpenWindow(*m_pSpecialWeaponTable);
}

void WeaponExplainSlot::ClickWeaponNoticeBtn() const {
    if (m_pSpecialWeaponTable) Main::m_CharNoticeWindow->OpenWindow(*m_pSpecialWeaponTable);
}

}  // namespace crownlane
