/*
 * Shows one recipe in a panel of the making room and keeps the count to make. The constructor
 * binds the panel's widgets by id and leaves it hidden; OpenWindow takes the recipe from the
 * clicked cell, and UpdateWindow redraws everything from m_pMIX. After that the slider's callback
 * changes m_MakingCnt, until the next UpdateWindow resets it.
 */
#include "items/making/MakingPopUpWindow.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "items/MakingWindow.h"
#include "items/common/InLanguage.h"
#include "items/equip/DressMakingWindow.h"
#include "items/equip/MakingCount.h"
#include "items/making/MakingItemSlot.h"
#include "items/materials/ItemSlot.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kPanelId = 2710;
constexpr int kCellId = 2711;
constexpr int kCountId = 2712;
constexpr int kSliderId = 2713;
constexpr int kMakeId = 2714;
constexpr int kExplainId = 2716;
// The eight material cells take the ids from here to 2727 in a row, so their array can't grow past
// ten without running into kNormalRootId.
constexpr int kFirstMaterialId = 2720;
constexpr int kNormalRootId = 2730;
constexpr int kCostumeRootId = 2731;
constexpr int kCostumeExplainId = 2740;
constexpr int kFirstSkillId = 2741;

}  // namespace

MakingPopUpWindow::MakingPopUpWindow(MakingWindow& room) {
    m_Panel = &room.FindNode(kPanelId);
    m_MakingItemSlot = &room.FindNode(kCellId).Add<MakingItemSlot>();
    m_CountLabel = &room.Find<Label>(kCountId);
    m_MakingCntSlider = &room.Find<Slider>(kSliderId);
    // The callback captures this, so the pop-up must stay at its address for as long as the slider
    // can call it.
    m_MakingCntSlider->OnChange([this] { ChangeMakingItemCntSlider(); });
    m_MakingBtn = &room.Find<Button>(kMakeId);
    m_MakingItemExplainLabel = &room.Find<Label>(kExplainId);
    for (int k = 0; k < static_cast<int>(m_ResourcesSlot.size()); ++k) {
        m_ResourcesSlot[k] = &room.FindNode(kFirstMaterialId + k).Add<ItemSlot>();
    }
    m_NorExplainObj = &room.FindNode(kNormalRootId);
    m_PCTExplainObj = &room.FindNode(kCostumeRootId);
    m_PCTExp_ExplainLabel = &room.Find<Label>(kCostumeExplainId);
    for (int i = 0; i < static_cast<int>(m_SkillIcons.size()); ++i) {
        m_SkillIcons[i] = &room.FindNode(kFirstSkillId + i).Add<PrincessSkillIconInDressRoom>();
    }
    m_Panel->SetActive(false);
}

void MakingPopUpWindow::OpenWindow(const MakingItemSlot& cell) {
    // Only the recipe pointer is taken, so the cell may show another recipe later without changing
    // the pop-up.
    m_pMIX = cell.m_pMIX;
    UpdateWindow();
    m_Panel->SetActive(true);
    m_isVisible = true;
}

void MakingPopUpWindow::UpdateWindow() {
    if (!m_pMIX) return;
    const MaterialMixTable& recipe = *m_pMIX;
    m_MakingItemSlot->SetData(recipe);
    m_MakingItemExplainLabel->SetText(InLanguage(recipe.m_ItemExplain));
    ShowNeededMaterials(recipe, m_ResourcesSlot);
    // The most that can be made decides the controls: 0 turns the button off and sets the count to
    // 0, 1 hides the slider, and 7 gives it seven steps. Each redraw that can make something puts
    // the count back to 1, so a choice made on the slider is lost.
    const int most = CalculateMakingCnt();
    // Equipment and costumes are made in the armoury.
    m_MakingBtn->SetEnabled(most != 0 && recipe.IsGoods());
    m_MakingCntSlider->SetActive(most > 1);
    if (most > 1) m_MakingCntSlider->SetSteps(most);
    m_MakingCnt = most != 0 ? 1 : 0;
    CommonFuctions::ActiveSubBtnState(*m_MakingBtn);
    m_MakingCntSlider->SetValue(0);
    m_CountLabel->SetText(Format("{0:N0}", m_MakingCnt));
    m_NorExplainObj->SetActive(!IsCostume(recipe));
    m_PCTExplainObj->SetActive(IsCostume(recipe));
    if (IsCostume(recipe)) ShowCostumeExplain(recipe);
}

void MakingPopUpWindow::ShowCostumeExplain(const MaterialMixTable& recipe) {
    m_PCTExp_ExplainLabel->SetText(InLanguage(recipe.m_ItemExplain));
    ShowPrincessSkills(recipe, m_SkillIcons);
}

void MakingPopUpWindow::CloseWindow() {
    m_Panel->SetActive(false);
    m_isVisible = false;
}

void MakingPopUpWindow::ChangeMakingItemCntSlider() {
    // The lower bound of 1 keeps a drag from choosing nothing; UpdateWindow sets the count to 0
    // when nothing can be made.
    m_MakingCnt = std::max(1, m_MakingCntSlider->Count());
    m_CountLabel->SetText(Format("{0:N0}", m_MakingCnt));
}

// The qualified name is needed, since the member hides the free function of the same name.
int MakingPopUpWindow::CalculateMakingCnt() const { return m_pMIX ? crownlane::CalculateMakingCnt(*m_pMIX) : 0; }

void MakingPopUpWindow::EmptyAllResourceSlot() {
    for (ItemSlot* cell : m_ResourcesSlot) cell->SetData(nullptr, ItemSlotOpenType::MakingPopUp);
}

}  // namespace crownlane
