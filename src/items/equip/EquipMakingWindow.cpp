/*
 * Runs the making panel of the equipment room and the pop-up that confirms an upgrade. The panel
 * holds two recipes for one slot: the top one is the tier on view, the bottom one is what the
 * button would make. Opening or paging changes the tier and calls UpdateWindow, which finds both
 * recipes again and redraws the rest from them. A first piece is requested straight from the
 * panel, while an upgrade goes through the pop-up; both end in StartMaking, which uses the request
 * of EquipWindow.
 */
#include "items/equip/EquipMakingWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "items/common/InLanguage.h"
#include "items/equip/EquipSlot.h"
#include "items/equip/EquipWindow.h"
#include "items/equip/MakingCount.h"
#include "items/materials/ItemSlot.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kCellId = 6721;
constexpr int kNameId = 6722;
constexpr int kFirstBuffId = 6723;
constexpr int kBuffLines = 5;
constexpr int kExplainId = 6728;
constexpr int kMaterialsId = 6730;
constexpr int kFirstMaterialId = 6731;
constexpr int kMakeId = 6734;
constexpr int kPreviousId = 6735;
constexpr int kNextId = 6736;
constexpr int kHighestTier = 9;

constexpr int kBeforeId = 6801;
constexpr int kAfterId = 6802;
constexpr int kGoldId = 6803;
constexpr int kOkId = 6805;

EquipWindow& Room() { return *Main::m_EquipWindow; }

// The request is a routine, so it is handed to the room to start. The panel and the pop-up make
// one piece at a time.
void StartMaking(const MaterialMixTable& recipe) {
    EquipWindow& room = Room();
    room.Start(room.REQ_MakingItem(recipe, 1));
}

}  // namespace

void EquipMakingWindow::Awake() {
    // The panel's parts are looked up by id through the room, so Main::m_EquipWindow must be set
    // before this runs.
    EquipWindow& room = Room();
    m_EquipSlot = &room.FindNode(kCellId).Add<EquipSlot>();
    for (int k = 0; k < static_cast<int>(m_ResourceSlots.size()); ++k) {
        m_ResourceSlots[k] = &room.FindNode(kFirstMaterialId + k).Add<ItemSlot>();
    }
    room.Bind(kMakeId, [this] { ClickMakeBtn(); });
    room.Bind(kPreviousId, [this] { ClickPreEquip(); });
    room.Bind(kNextId, [this] { ClickNextEquip(); });
}

void EquipMakingWindow::OpenWindow(ArmyType armyType, int slot) {
    m_SelectedArmyType = armyType;
    m_SelectedEquipSlotIndex = slot;
    const MaterialMixTable* best = Main::m_GameTableManager->Find_PartMaxMIX_Table(true, 0, armyType, slot);
    // Owning nothing is kept as -1, apart from owning tier 0, though both open on tier 0.
    // UpdateWindow needs the difference to tell a first piece from an upgrade.
    m_DefaultArrayIndex = best ? best->m_ArrayIndex : -1;
    m_CurDisplayArrayIndex = std::max(m_DefaultArrayIndex, 0);
    UpdateWindow();
    GetNode().SetActive(true);
}

void EquipMakingWindow::UpdateWindow() {
    const GameTableManager& tables = *Main::m_GameTableManager;
    EquipWindow& room = Room();
    const int shown = m_CurDisplayArrayIndex;
    m_pTopItemMIX = tables.Find_NextOrPreMIX_Table(m_SelectedArmyType, m_SelectedEquipSlotIndex, shown);
    // With nothing owned and tier 0 shown, both lookups use 0 and the piece itself is to be made.
    // With tier 3 owned and shown, the top is tier 3 and the bottom tier 4.
    const bool isFirst = m_DefaultArrayIndex == -1 && shown == 0;
    m_pBottomItemMIX =
        tables.Find_NextOrPreMIX_Table(m_SelectedArmyType, m_SelectedEquipSlotIndex, isFirst ? shown : shown + 1);
    // Both pointers come from the same table, so equal addresses mean the same recipe. The null
    // check keeps two failed lookups from counting as a first piece.
    m_isFirstEquip = m_pTopItemMIX && m_pBottomItemMIX == m_pTopItemMIX;

    // A tier without a recipe shows an empty view.
    const std::vector<std::string> buffs =
        m_pTopItemMIX ? BuffLines(*m_pTopItemMIX, "- ", kBuffLines) : std::vector<std::string>{};
    room.Find<Label>(kNameId).SetText(m_pTopItemMIX ? InLanguage(m_pTopItemMIX->m_ItemName) : "");
    for (int line = 0; line < kBuffLines; ++line) {
        room.Find<Label>(kFirstBuffId + line).SetText(line < static_cast<int>(buffs.size()) ? buffs[line] : "");
    }
    m_EquipSlot->SetData(m_pTopItemMIX, EqipSlotOpenType::EquipExplain, m_SelectedArmyType, -1);
    room.Find<Label>(kExplainId).SetText(m_pTopItemMIX ? InLanguage(m_pTopItemMIX->m_ItemExplain) : "");
    ShowMaterials();
    ShowMakeButton();
}

void EquipMakingWindow::ShowMaterials() {
    // Emptying first clears cells that the new recipe does not use, and leaves them all empty when
    // there is no recipe to make.
    EmptyAllResourceSlot();
    if (!m_pBottomItemMIX) return;
    const MaterialMixTable& bottom = *m_pBottomItemMIX;
    // The shortest of the three sizes bounds the loop, so uneven need lists or a recipe with more
    // materials than cells cannot run past an end.
    const size_t needs =
        std::min({bottom.m_NeedItemsIndex.size(), bottom.m_NeedItemsCnt.size(), m_ResourceSlots.size()});
    for (size_t k = 0; k < needs; ++k) {
        const MaterialItemTable* item = Main::m_GameTableManager->Find_MIT_Table(bottom.m_NeedItemsIndex[k]);
        if (item) m_ResourceSlots[k]->SetData(item, ItemSlotOpenType::MakingPopUp, bottom.m_NeedItemsCnt[k]);
    }
}

void EquipMakingWindow::ShowMakeButton() {
    EquipWindow& room = Room();
    Button& make = room.Find<Button>(kMakeId);
    // Nothing owned counts as tier 0 here, so that the first piece can be made. With tier 3 owned,
    // the button is disabled at tier 2, can be enabled at tier 3 and is hidden at tier 4.
    const int shown = m_CurDisplayArrayIndex, owned = std::max(m_DefaultArrayIndex, 0);
    const bool canMake = m_pTopItemMIX && m_pBottomItemMIX && CalculateMakingCnt(*m_pBottomItemMIX) >= 1;
    make.GetNode().SetActive(shown <= owned);
    make.SetEnabled(shown == owned && canMake);
    room.Find<Button>(kPreviousId).SetEnabled(shown > 0);
    room.Find<Button>(kNextId).SetEnabled(shown < kHighestTier);
    // Materials show from the owned tier upwards, also for later tiers that cannot be made yet.
    // Lower tiers hide them.
    room.FindNode(kMaterialsId).SetActive(m_pBottomItemMIX && shown >= m_DefaultArrayIndex);
    CommonFuctions::ActiveSubBtnState(make);
}

void EquipMakingWindow::ClickPreEquip() {
    m_CurDisplayArrayIndex = std::max(m_CurDisplayArrayIndex - 1, 0);
    UpdateWindow();
}

void EquipMakingWindow::ClickNextEquip() {
    // Clamped like the step back, so the tier stays within 0 to kHighestTier even if a click
    // arrives while the button should be disabled.
    m_CurDisplayArrayIndex = std::min(m_CurDisplayArrayIndex + 1, kHighestTier);
    UpdateWindow();
}

void EquipMakingWindow::ClickMakeBtn() {
    if (!m_pTopItemMIX || !m_pBottomItemMIX) return;
    // The pop-up checks the gold for an upgrade itself. Only a first piece goes on to the check
    // below, where top and bottom are the same recipe and either one gives the price.
    if (!m_isFirstEquip) return Main::m_EquipMakingPopUpWindow->OpenWindow(*m_pTopItemMIX, *m_pBottomItemMIX);
    if (!Main::m_UserData->m_GoldController.isEnoughValue(m_pTopItemMIX->m_NeedGold)) {
        return ShowText(Text::NotEnoughGold);
    }
    StartMaking(*m_pTopItemMIX);
}

void EquipMakingWindow::EmptyAllResourceSlot() {
    for (ItemSlot* cell : m_ResourceSlots) cell->SetData(nullptr, ItemSlotOpenType::MakingPopUp);
}

void EquipMakingWindow::CloseWindow() { GetNode().SetActive(false); }

void EqipUpgradeSlot::Awake() {
    m_EquipSlot = &GetNode().Find("Cell")->Add<EquipSlot>();
    m_ItemNameLabel = GetNode().Find("ItemName")->Get<Label>();
    for (int line = 0; line < static_cast<int>(m_EffectsLabel.size()); ++line) {
        m_EffectsLabel[line] = GetNode().Find(Format("Effect{0}", line))->Get<Label>();
    }
}

// A null recipe blanks the name and the effect lines, and ClickOK reads m_pMIX back to learn what
// to make.
void EqipUpgradeSlot::SetData(const MaterialMixTable* recipe) {
    m_pMIX = recipe;
    m_EquipSlot->SetData(recipe, EqipSlotOpenType::EquipUpgradeWindow, ArmyType::Knight, -1);
    m_ItemNameLabel->SetText(recipe ? InLanguage(recipe->m_ItemName) : "");
    const std::vector<std::string> lines =
        recipe ? BuffLines(*recipe, "-", m_EffectsLabel.size()) : std::vector<std::string>{};
    for (size_t line = 0; line < m_EffectsLabel.size(); ++line) {
        m_EffectsLabel[line]->SetText(line < lines.size() ? lines[line] : "");
        // Unused lines take no room, so the box fits the effects that there are.
        m_EffectsLabel[line]->GetNode().SetActive(line < lines.size());
    }
}

void EquipMakingPopUpWindow::InitGUI() {
    m_EquipSlot_Before = &FindNode(kBeforeId).Add<EqipUpgradeSlot>();
    m_EquipSlot_After = &FindNode(kAfterId).Add<EqipUpgradeSlot>();
    m_NeedGoldLabel = &Find<Label>(kGoldId);
    Bind(kOkId, &EquipMakingPopUpWindow::ClickOK);
}

void EquipMakingPopUpWindow::OpenWindow(const MaterialMixTable& before, const MaterialMixTable& after) {
    m_EquipSlot_Before->SetData(&before);
    m_EquipSlot_After->SetData(&after);
    // The price is that of the piece to be made, not of the one being replaced.
    m_NeedGoldLabel->SetText(Format("{0:N0}", after.m_NeedGold));
    Window::OpenWindow();
}

void EquipMakingPopUpWindow::ClickOK() {
    const MaterialMixTable* after = m_EquipSlot_After->m_pMIX;
    if (!after) return;
    // Gold is checked on the click, not on opening, so the current amount decides. Too little
    // leaves the pop-up open with the message.
    if (!Main::m_UserData->m_GoldController.isEnoughValue(after->m_NeedGold)) return ShowText(Text::NotEnoughGold);
    StartMaking(*after);
    CloseWindow();
}

}  // namespace crownlane
