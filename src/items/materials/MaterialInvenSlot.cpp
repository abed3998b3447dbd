/*
 * Draws a material, or an entry dressed up as one, and routes clicks by the type of list the cell
 * stands in. SetData must come before UpdateWindow, which reads m_pMIT without a check. The cell
 * stores a pointer and no copy, so the list that filled it has to keep the record alive. A click
 * in the seed list hands the farm its seed; in the bag it opens the window for refining, potions
 * or the sale.
 */
#include "items/materials/MaterialInvenSlot.h"

#include "base/Numbers.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "items/FarmWindow.h"
#include "items/MaterialItemManager.h"
#include "items/UsePotionWindow.h"
#include "items/farm/SeedListWindow.h"
#include "items/materials/RefiningWindow.h"
#include "items/materials/SellMaterialWindow.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

namespace {

using enum MaterialInvenSlotOpenType;

}  // namespace

// The base price is read from the sell window at each call, so a cell drawn before it changes
// shows the old price until it is drawn again.
std::int64_t UnitSellPrice(int grade) {
    const float percent = Main::m_MaterialItemManager->GetMITGradeDropPercent(grade);
    return MaterialUnitSellPrice(Main::m_SellMaterialWindow->m_ServerSellBasePrice, percent);
}

void MaterialInvenSlot::Awake() {
    Handle("ClickBtn", [this] { ClickBtn(); });
}

void MaterialInvenSlot::SetData(const MaterialItemTable& item, MaterialInvenSlotOpenType type) {
    m_pMIT = &item;
    m_MaterialInvenSlotOpenType = type;
    UpdateWindow();
}

void MaterialInvenSlot::UpdateWindow() {
    Node& cell = GetNode();
    const MaterialItemTable& item = *m_pMIT;
    const MaterialInvenSlotOpenType type = m_MaterialInvenSlotOpenType;
    const std::int64_t price = UnitSellPrice(item.m_Grade);
    ShowPicture();
    FindPart<Sprite>(cell, "Stars").SetSprite(Format("ui_star{0:00}", item.m_Grade));
    FindPart<Label>(cell, "Name").SetText(item.m_ItemName[Main::m_UserData->m_SelectedLanguageIndex]);
    // A refining result shows the pieces just gained, which are kept apart from the owned count.
    FindPart<Label>(cell, "Count").SetText(Format("{0}", type == RefineResult ? item.m_RefineCurCnt : item.m_CurCnt));
    FindPart<Label>(cell, "Amount").SetText(Format("{0:N0}", price));
    cell.Find("Price")->SetActive(type != InvenWeapon && type != InvenRune && type != InvenChar);
    if (type == SeedList || type == SelectedSeedSlot) ShowHarvest(price);
}

void MaterialInvenSlot::ShowPicture() const {
    Node& cell = GetNode();
    // Frame and scale are written for other items too, because a reused cell may have shown a rune
    // at 0.8 before.
    const bool isRune = m_MaterialInvenSlotOpenType == InvenRune;
    FindPart<Sprite>(cell, "Grade").SetSprite(Format("box_{0}grade", m_pMIT->m_Grade));
    FindPart<Sprite>(cell, "RuneFrame").SetSprite(isRune ? Format("rune_frame{0}", m_pMIT->RuneGrade) : "");
    Sprite& image = FindPart<Sprite>(cell, "Image");
    image.SetSprite(m_pMIT->m_ItemImageFileName);
    image.GetNode().SetScale(isRune ? 0.8f : 1);
}

void MaterialInvenSlot::ShowHarvest(std::int64_t unitPrice) const {
    // The crop is found by the material's index, and its growing minutes feed both the time label
    // and the gold.
    const FarmTable* crop = Main::m_GameTableManager->Find_FAT_Table_by_MITIndex(m_pMIT->m_iIndex);
    if (!crop) return;
    const std::int64_t gold = HarvestGold(unitPrice, m_pMIT->m_Grade, crop->PlantNeedMin);
    FindPart<Label>(GetNode(), "NeedMin").SetText(FormatText(Text::GrowingTime, crop->PlantNeedMin));
    FindPart<Label>(GetNode(), "CompleteGold").SetText(FormatText(Text::HarvestGold, gold));
}

void MaterialInvenSlot::ClickBtn() const {
    constexpr int kFirstPotion = 20, kLastPotion = 24;
    if (m_pMIT && m_MaterialInvenSlotOpenType == MaterialInvenSlotOpenType::SeedList) {
        // The farm gets the table's record, looked up by index, rather than the pointer that the
        // cell holds.
        Main::m_FarmWindow->SetCurSeed(Main::m_GameTableManager->Find_MIT_Table(m_pMIT->m_iIndex));
        return Main::m_SeedListWindow->CloseWindow();
    }
    // Only the bag's own cells act; those of weapons, runes and card pieces stand for other things.
    if (!m_pMIT || m_MaterialInvenSlotOpenType != MaterialInvenSlotOpenType::Inven) return;
    // The bag lists copies, which its next refresh replaces; the windows keep the table's own record.
    const MaterialItemTable* item = Main::m_GameTableManager->Find_MIT_Table(m_pMIT->m_iIndex);
    if (!item) return;
    if (item->m_ItemType == MaterialItemTable::kOre) return Main::m_RefiningWindow->OpenWindow(*item);
    // Both ends count, so 20 to 24 open the potion window. Whatever is left, seeds in the bag
    // included, goes on to the sale.
    if (item->m_ItemType >= kFirstPotion && item->m_ItemType <= kLastPotion) {
        return Main::m_UsePotionWindow->OpenWindow(*item);
    }
    Main::m_SellMaterialWindow->OpenWindow(*item);
}

}  // namespace crownlane
