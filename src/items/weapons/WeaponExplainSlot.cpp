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
#include "tables/CharInvenData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

std::string WeaponEffectText(const SpecialWeaponTable& weapon) {
    const RuneTable* rune = Main::m_GameTableManager->Find_RNT_Table_EffectIndex(weapon.m_WeaponEffect);
    if (!rune) return "";
    return Format(InLanguage(rune->m_Explain), Format("[22ff22]{0}[-]", weapon.m_WeaponEffectValue));
}

void WeaponExplainSlot::Awake() {
    Node& cell = *GetNode().Find("Weapon");
    m_SpecialWeaponSlot =
        cell.Get<SpecialWeaponSlot>() ? cell.Get<SpecialWeaponSlot>() : &cell.Add<SpecialWeaponSlot>();
    Handle("ClickCommonBtn", [this] { ClickCommonBtn(); });
    Handle("ClickEnchantBtn", [this] { ClickEnchantBtn(); });
    Handle("ClickExtractBtn", [this] { ClickExtractBtn(); });
}

void WeaponExplainSlot::SetData(int weaponIndex) {
    m_iSpecialWeaponIndex = weaponIndex;
    m_pSpecialWeaponTable = Main::m_GameTableManager->Find_SWT_Table(weaponIndex);
    UpdateWindow();
}

bool WeaponExplainSlot::FitsHero() const {
    const CharInvenData* hero = Main::m_SpecialWeaponSettingWindow->m_TargetCharInvenData.get();
    return hero && hero->pCHT && m_pSpecialWeaponTable && hero->pCHT->m_ArmyType == m_pSpecialWeaponTable->m_ArmyType;
}

void WeaponExplainSlot::UpdateWindow() {
    using enum WeaponExplainSlotType;
    const SpecialWeaponTable* weapon = m_pSpecialWeaponTable;
    m_SpecialWeaponSlot->SetData(weapon);
    m_SpecialWeaponSlot->SetActive(weapon != nullptr);
    FindPart<Label>(GetNode(), "Name").SetText(weapon ? InLanguage(weapon->m_Name) : "");
    FindPart<Label>(GetNode(), "Explain").SetText(weapon ? WeaponEffectText(*weapon) : "");
    Label& count = *m_SpecialWeaponSlot->m_ItemCntLabel;
    count.GetNode().SetActive(m_WeaponExplainSlotType != Setting);
    if (weapon && m_WeaponExplainSlotType != Setting) count.SetText(Format("{0}", weapon->m_CurCnt));

    const bool listed = m_WeaponExplainSlotType == SettingList;
    GetNode().Find("Buttons")->SetActive(weapon && m_WeaponExplainSlotType != None && (!listed || FitsHero()));
    FindPart<Button>(GetNode(), "Common").SetCaption(FormatText(listed ? Text::Equip : Text::Unequip));
    GetNode().Find("Buttons/Enchant")->SetActive(m_WeaponExplainSlotType == Setting);
    GetNode().Find("Buttons/Extract")->SetActive(listed);
}

void WeaponExplainSlot::ClickCommonBtn() const {
    if (!m_pSpecialWeaponTable) return;
    SpecialWeaponSettingWindow& window = *Main::m_SpecialWeaponSettingWindow;
    const std::string& name = InLanguage(m_pSpecialWeaponTable->m_Name);
    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    if (m_WeaponExplainSlotType == WeaponExplainSlotType::Setting) {
        window.m_LastRemoveSpecialWeaponTable = m_pSpecialWeaponTable;
        return boxes.Add_Message(GameMessageType::RemoveSpecialWeapon,
                                 FormatText(Text::AskRemoveWeapon, name, kRemoveSpecialWeaponPrice));
    }
    if (m_WeaponExplainSlotType != WeaponExplainSlotType::SettingList) return;
    if (!FitsHero()) {
        return ShowText(Text::WeaponForOtherClass,
                        FormatText(Text::ArmyKnight + static_cast<int>(m_pSpecialWeaponTable->m_ArmyType)));
    }
    if (window.m_TargetCharInvenData->m_SpecialWeaponIndex != CharInvenData::kNone) {
        return ShowText(Text::WeaponAlreadySet);
    }
    window.m_LastSettingSpecialWeaponTable = m_pSpecialWeaponTable;
    boxes.Add_Message(GameMessageType::SettingSpecialWeapon, FormatText(Text::AskSetWeapon, name));
}

void WeaponExplainSlot::ClickEnchantBtn() const {
    Main::m_EnchantWeaponWindow->OpenWindow(Main::m_SpecialWeaponSettingWindow->m_TargetCharInvenData);
}

void WeaponExplainSlot::ClickExtractBtn() const {
    if (m_pSpecialWeaponTable) Main::m_ExtractWeaponWindow->OpenWindow(*m_pSpecialWeaponTable);
}

}  // namespace crownlane
