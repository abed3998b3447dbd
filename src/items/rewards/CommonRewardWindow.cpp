/*
 * Presents a received item in one of five alternative views that share a message label. Each
 * opening function fills its own view and then calls Show, which hides the other four and opens
 * the window if necessary. InitGUI must come first, because it creates the slots and finds the
 * nodes that these functions use without checks.
 */
#include "items/rewards/CommonRewardWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "items/common/InLanguage.h"
#include "items/equip/EquipSlot.h"
#include "items/runes/RuneSlot.h"
#include "items/weapons/SpecialWeaponSlot.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kImageId = 3701;
constexpr int kCountId = 3702;
constexpr int kNameId = 3703;
constexpr int kMessageId = 3704;
constexpr int kEquipId = 3705;
constexpr int kRootId = 3706;
constexpr int kDressId = 3707;
constexpr int kWeaponId = 3708;
constexpr int kRuneId = 3709;

}  // namespace

void CommonRewardWindow::InitGUI() {
    m_ImageSprite = &Find<Sprite>(kImageId);
    m_ItemCntLabel = &Find<Label>(kCountId);
    m_ItemName = &Find<Label>(kNameId);
    m_MessageLabel = &Find<Label>(kMessageId);
    m_RewardRoot = &FindNode(kRootId);
    m_EqiupSlot = &FindNode(kEquipId).Add<EquipSlot>();
    // Costumes use the same slot type as equipment but sit on a node of their own, so
    // OpenEquipWindow can choose between the two.
    m_DressSlot = &FindNode(kDressId).Add<EquipSlot>();
    m_WeaponSlot = &FindNode(kWeaponId).Add<SpecialWeaponSlot>();
    m_RuneSlot = &FindNode(kRuneId).Add<RuneSlot2>();
}

void CommonRewardWindow::Show(Node* view, const std::string& message) {
    for (Node* each : {m_RewardRoot, &m_EqiupSlot->GetNode(), &m_DressSlot->GetNode(), &m_WeaponSlot->GetNode(),
                       &m_RuneSlot->GetNode()}) {
        // Activates the requested node and deactivates the rest in one pass, so no view from an
        // earlier reward remains.
        each->SetActive(each == view);
    }
    m_MessageLabel->SetText(message);
    // When the window is already open, a new reward just replaces the content.
    if (!m_isVisible) Window::OpenWindow();
}

void CommonRewardWindow::OpenRewardWindow(const std::string& message, const std::string& itemName,
                                          const std::string& sprite, int count) {
    m_ImageSprite->SetSprite(sprite);
    m_ItemName->SetText(Format("{0}", itemName));
    m_ItemCntLabel->SetText(Format("{0:N0}", count));
    Show(m_RewardRoot, message);
}

void CommonRewardWindow::OpenWeaponRewardWindow(const std::string& message, int weaponIndex) {
    if (const SpecialWeaponTable* weapon = Main::m_GameTableManager->Find_SWT_Table(weaponIndex)) {
        m_WeaponSlot->SetData(weapon);
    }
    // Runs even if the index has no record, so the message still appears.
    Show(&m_WeaponSlot->GetNode(), message);
}

void CommonRewardWindow::OpenRuneRewardWindow(const std::string& message, int runeIndex) {
    if (const RuneTable* rune = Main::m_GameTableManager->Find_RNT_Table(runeIndex)) {
        m_RuneSlot->SetData(rune);
        // The pop-up shows the rune received, not how many a batch made.
        m_RuneSlot->m_ItemCntLabel->SetActive(false);
    }
    Show(&m_RuneSlot->GetNode(), message);
}

void CommonRewardWindow::OpenEquipWindow(int recipeIndex) {
    const MaterialMixTable* recipe = Main::m_GameTableManager->Find_MIX_Table(recipeIndex);
    // Without a recipe the kind falls back to equipment, which selects the equipment cell and
    // leaves it empty.
    const int kind = recipe ? recipe->m_iResultType : MaterialMixTable::kEquipment;
    EquipSlot& cell = kind == MaterialMixTable::kEquipment ? *m_EqiupSlot : *m_DressSlot;
    // A range test, so it relies on the known kinds having values between these two constants,
    // both included.
    const bool known = kind >= MaterialMixTable::kEquipment && kind <= MaterialMixTable::kRovoduvadCostume;
    // A kind outside the range lands in the costume cell with null data, while the message below
    // still names the recipe's item.
    cell.SetData(known ? recipe : nullptr, EqipSlotOpenType::EquipMakeCommonRewardWindow, ArmyType::Knight, -1);
    Show(&cell.GetNode(), FormatText(Text::ItemMade, recipe ? InLanguage(recipe->m_ItemName) : ""));
}

}  // namespace crownlane
