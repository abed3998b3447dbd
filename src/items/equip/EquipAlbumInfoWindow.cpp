/*
 * Shows one recipe of the album in a pop-up, as a costume with its skills and MP or HP, or as
 * equipment with its first buff line. OpenWindow fills and switches the parts by the recipe's
 * result type, and can be called again while open to show another recipe. The costume parts are
 * drawn by the functions shared with the dress room.
 */
#include "items/equip/EquipAlbumInfoWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "items/common/InLanguage.h"
#include "items/equip/DressMakingWindow.h"
#include "items/equip/EquipSlot.h"
#include "items/equip/MakingCount.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kNameId = 9921;
constexpr int kSlotId = 9922;
constexpr int kExplainId = 9923;
constexpr int kBuffId = 9924;
constexpr int kSkillRootId = 9925;
// Skill icons count up from 9926, so there is room for four before kMPRootId at 9930.
constexpr int kFirstSkillId = 9926;
constexpr int kMPRootId = 9930;
constexpr int kMPLabelId = 9932;
constexpr int kHPRootId = 9933;
constexpr int kHPLabelId = 9934;

}  // namespace

void EquipAlbumInfoWindow::InitGUI() {
    m_EqipName = &Find<Label>(kNameId);
    m_EquipSlot = &FindNode(kSlotId).Add<EquipSlot>();
    m_ExpLabel = &Find<Label>(kExplainId);
    m_EquipEffectLabel = &Find<Label>(kBuffId);
    m_MPLabel = &Find<Label>(kMPLabelId);
    m_HPLabel = &Find<Label>(kHPLabelId);
    for (int i = 0; i < static_cast<int>(m_SkillIcons.size()); ++i) {
        m_SkillIcons[i] = &FindNode(kFirstSkillId + i).Add<PrincessSkillIconInDressRoom>();
    }
}

void EquipAlbumInfoWindow::OpenWindow(const MaterialMixTable& recipe) {
    // Only the pointer is kept, so the recipe must outlive the window's use of it.
    m_pEqip = &recipe;
    m_EqipName->SetText(CostumeTitle(recipe));
    m_EquipSlot->SetData(&recipe, EqipSlotOpenType::EquipAlbum, ArmyType::Knight, -1);
    m_ExpLabel->SetText(InLanguage(recipe.m_ItemExplain));
    const bool costume = IsCostume(recipe);
    FindNode(kSkillRootId).SetActive(costume);
    // Buff lines are asked for equipment only; a costume's buff is drawn as MP or HP instead. An
    // empty result clears the label, so no text is left from the recipe shown before.
    const std::vector<std::string> buffs = costume ? std::vector<std::string>{} : BuffLines(recipe, "- ", 1);
    m_EquipEffectLabel->SetText(buffs.empty() ? "" : buffs.front());
    FindNode(kBuffId).SetActive(!costume);
    if (costume) ShowCostume(recipe);
    // A dress shows MP and a Rovoduvad suit HP; equipment matches neither type and hides both.
    FindNode(kMPRootId).SetActive(recipe.m_iResultType == MaterialMixTable::kDress);
    FindNode(kHPRootId).SetActive(recipe.m_iResultType == MaterialMixTable::kRovoduvadCostume);
    if (!m_isVisible) Window::OpenWindow();
}

void EquipAlbumInfoWindow::ShowCostume(const MaterialMixTable& recipe) const {
    ShowPrincessSkills(recipe, m_SkillIcons);
    ShowCostumeFigures(recipe, *m_MPLabel, *m_HPLabel);
}

void EquipAlbumInfoWindow::CloseWindow() {
    if (m_isVisible) Window::CloseWindow();
}

}  // namespace crownlane
