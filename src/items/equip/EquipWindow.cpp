/*
 * Runs the equipment room and the making request that its panels share. A tab sets the class, and
 * UpdateWindow then opens either the costume panel or the four slots, whose chosen slot opens the
 * making panel in turn. REQ_MakingItem remembers the recipe and count, and RES_MakingItem uses
 * them to settle the reply: gold, materials, owned flags, reward window, then a redraw. The panels
 * find each other through pointers in Main, which InitGUI sets.
 */
#include "items/equip/EquipWindow.h"

#include "battle/field/BattleManager.h"
#include "engine/figure/Figure.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "items/MakingWindow.h"
#include "items/MaterialItemManager.h"
#include "items/common/Replies.h"
#include "items/equip/DressMakingWindow.h"
#include "items/equip/EquipMakingWindow.h"
#include "items/equip/EquipSlot.h"
#include "items/rewards/CommonRewardWindow.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "shop/AchievementCntType.h"
#include "shop/AchievementListWindow.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kTipId = 6716;
constexpr int kSlotPanelId = 6770;
constexpr int kFirstSlotId = 6771;
constexpr int kModelId = 6775;
constexpr int kMakingPanelId = 6720;
constexpr int kKnightTabId = 6711;

struct Tab {
    int m_Id;
    const char* m_Handler;
    ArmyType m_ArmyType;
    int m_Tip;
};
// One row per tab, used both to bind the clicks and to set the toggles, so a new class tab starts
// with a row here.
constexpr Tab kTabs[] = {
    {6710, "ClickSort0", ArmyType::Princess, 20562},
    {kKnightTabId, "ClickSort1", ArmyType::Knight, 20563},
    {6712, "ClickSort2", ArmyType::Archer, 20564},
    {6713, "ClickSort3", ArmyType::Magician, 20565},
    {6714, "ClickSort4", ArmyType::Healer, 20566},
    {6715, "ClickSort5", ArmyType::Rovoduvad, Text::RovoduvadClassNote},
};

constexpr int kCostumePanelId = 6740;

// These classes get the costume panel in place of the four slots.
bool WearsCostumes(ArmyType armyType) { return armyType == ArmyType::Princess || armyType == ArmyType::Rovoduvad; }

/// The figure that the model holder draws.
Figure& Model() { return *Main::m_EquipWindow->FindNode(kModelId).Find("Figure")->Get<Figure>(); }

}  // namespace

void EquipWindow::InitGUI() {
    m_TipLabel = &Find<Label>(kTipId);
    m_TipLabel->SetText(FormatText(Text::EquipTipPrincess));
    // The slot and making panels look up their cells through Main::m_EquipWindow when they awake,
    // so that pointer has to be set by then.
    Main::m_EquipSlotWindow = &FindNode(kSlotPanelId).Add<EquipSlotWindow>();
    Main::m_EquipMakingWindow = &FindNode(kMakingPanelId).Add<EquipMakingWindow>();
    Main::m_DressMakingWindow = &FindNode(kCostumePanelId).Add<DressMakingWindow>();
    for (const Tab& tab : kTabs) {
        Handle(tab.m_Handler, [this, tab] { ClickSort(tab.m_ArmyType, tab.m_Tip); });
    }
}

void EquipWindow::OpenWindow() {
    Window::OpenWindow();
    UpdateWindow();
}

void EquipWindow::CloseWindow() {
    // The checks let the room be closed before InitGUI has made its panels.
    if (Main::m_DressMakingWindow) Main::m_DressMakingWindow->CloseWindow();
    if (Main::m_EquipMakingWindow) Main::m_EquipMakingWindow->CloseWindow();
    if (Main::m_EquipSlotWindow) Main::m_EquipSlotWindow->CloseWindow();
    Window::CloseWindow();
}

void EquipWindow::ClickSort(ArmyType armyType, int tipText) {
    m_CurArmyType = armyType;
    m_TipLabel->SetText(FormatText(tipText));
    UpdateWindow();
}

void EquipWindow::UpdateWindow() {
    // Each toggle is set from the current class, so the tabs are also right when the room opens
    // without a tab click.
    for (const Tab& tab : kTabs) Find<Toggle>(tab.m_Id).SetOn(tab.m_ArmyType == m_CurArmyType);
    if (WearsCostumes(m_CurArmyType)) {
        Main::m_EquipMakingWindow->CloseWindow();
        Main::m_EquipSlotWindow->CloseWindow();
        Main::m_DressMakingWindow->OpenWindow(m_CurArmyType);
    } else {
        Main::m_DressMakingWindow->CloseWindow();
        // The making panel is not opened here: the slot window does it by choosing its remembered
        // slot again.
        Main::m_EquipSlotWindow->OpenWindow(m_CurArmyType);
    }
}

Routine EquipWindow::REQ_MakingItem(const MaterialMixTable& recipe, int count) {
    Main::m_AchievementListWindow->AddAchievementCnt(
        recipe.m_iResultType == MaterialMixTable::kDress ? kDressesMade : kEquipmentMade, 1);
    // The recipe is captured by reference and its address is kept for the reply, so callers must
    // pass a record that outlives the request, such as one from the game tables, and not a
    // temporary.
    const auto fill = [this, &recipe, count](RequestPacket& keys) {
        pCurMakingItemMIX = &recipe;
        m_CurMakingCnt = count;
        keys.Add("MIXIndex", recipe.m_iIndex).Add("MakingCnt", count);
    };
    return Main::m_PHPServerLayer->Send("makingitem", fill);
}

void EquipWindow::ProcessingItemCnts() {
    const MaterialMixTable& recipe = *pCurMakingItemMIX;
    const GameTableManager& tables = *Main::m_GameTableManager;
    // Stops at the shorter list, and a material without a record is passed over. Holding 12 with a
    // need of 5 leaves 7.
    for (size_t i = 0; i < recipe.m_NeedItemsIndex.size() && i < recipe.m_NeedItemsCnt.size(); ++i) {
        if (MaterialItemTable* item = tables.Find_MIT_Table(recipe.m_NeedItemsIndex[i])) {
            item->m_CurCnt -= recipe.m_NeedItemsCnt[i];
        }
    }
    const int kind = recipe.m_iResultType;
    if (kind == MaterialMixTable::kEquipment || kind == MaterialMixTable::kDress) {
        // The remembered recipe is const, so the record is looked up again by its index to get one
        // that can be changed.
        if (MaterialMixTable* made = tables.Find_MIX_Table(recipe.m_iIndex)) made->m_isHave[0] = true;
    }
    Main::m_MaterialItemManager->UpdateTotalMITCnt();
}

void EquipWindow::RES_MakingItem(const ReplyPacket& reply) {
    // A refused reply changes nothing here, and without a remembered recipe there is nothing to
    // settle.
    if (RefusedReply(reply) || !pCurMakingItemMIX) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        UserData& data = *Main::m_UserData;
        // The reply carries the new total, which replaces the local gold; nothing is subtracted
        // here.
        data.m_GoldController.SetValue(row.Long(1));
        // Goods are settled by the count in the making room, which has no reward pop-up.
        if (pCurMakingItemMIX->IsGoods()) return Main::m_MakingWindow->MakingDone(*pCurMakingItemMIX, m_CurMakingCnt);
        Main::m_CharacterManager->m_CurRovoduvadCostumIndex = row.Int(3);
        // Marks the piece owned before the redraw below, which looks up the best owned tier of
        // each slot again.
        ProcessingItemCnts();
        const std::string state = row.Text(2);
        Main::m_BattleManager->SetArtifactState(true, 0, state);
        data.m_EquipHaveStateServerData = state;
        Main::m_CommonRewardWindow->OpenEquipWindow(pCurMakingItemMIX->m_iIndex);
        // The making request can also come from other windows, so the room may be closed when the
        // reply arrives.
        if (m_isVisible) UpdateWindow();
    });
}

void EquipSlotWindow::Awake() {
    for (int slot = 0; slot < static_cast<int>(m_EquipSlots.size()); ++slot) {
        Node& cell = Main::m_EquipWindow->FindNode(kFirstSlotId + slot);
        m_EquipSlots[slot] = &cell.Add<EquipSlot>();
        // The click goes through the cell, whose open type lets it call back to ClickSlot with its
        // slot index.
        Main::m_EquipWindow->Bind(kFirstSlotId + slot, [this, slot] { m_EquipSlots[slot]->ClickBtn(); });
    }
}

void EquipSlotWindow::OpenWindow(ArmyType armyType) {
    // Has to come first, as both UpdateWindow and ClickSlot read the stored class.
    m_ArmyType = armyType;
    UpdateWindow();
    ShowChar(armyType);
    ClickSlot(m_CurSelectedSlotIndex);
    GetNode().SetActive(true);
}

void EquipSlotWindow::UpdateWindow() {
    const GameTableManager& tables = *Main::m_GameTableManager;
    for (int slot = 0; slot < static_cast<int>(m_EquipSlots.size()); ++slot) {
        // Each slot shows the best owned piece of the class; when the lookup gives null, the cell
        // is drawn empty.
        m_EquipSlots[slot]->SetData(tables.Find_PartMaxMIX_Table(true, 0, m_ArmyType, slot),
                                    EqipSlotOpenType::EquipSlot, m_ArmyType, slot);
    }
}

void EquipSlotWindow::ShowChar(ArmyType armyType) {
    Figure& model = Model();
    // Cleared before the hero is looked up, so a class without a hero leaves the holder empty and
    // not with the previous model.
    model.Clear();
    const HeroPtr hero = Main::m_CharacterManager->GetArmyTypeCharInMyChars(armyType);
    if (!hero || !hero->pCHT) return;
    model.Load(hero->pCHT->m_ModelName);
    Main::m_CharacterManager->SetWeaponImg(model.GetNode(), *hero);
}

void EquipSlotWindow::ClickSlot(int slot) {
    m_CurSelectedSlotIndex = slot;
    // Reopening the making panel puts it back on the owned tier, whichever tier was being viewed.
    Main::m_EquipMakingWindow->OpenWindow(m_ArmyType, slot);
    for (int each = 0; each < static_cast<int>(m_EquipSlots.size()); ++each) {
        if (Node* frame = m_EquipSlots[each]->m_SelectFrameObj) frame->SetActive(each == slot);
        // The chosen slot has nothing more to show.
        Main::m_EquipWindow->Find<Button>(kFirstSlotId + each).SetEnabled(each != slot);
    }
}

void EquipSlotWindow::CloseWindow() {
    // The figure is emptied as well as the panel hidden, and ShowChar loads it again on the next
    // opening.
    Model().Clear();
    GetNode().SetActive(false);
}

}  // namespace crownlane
