/*
 * Lists what the player owns, tab by tab, in one list of reused cells. A tab handler stores the
 * tab and calls UpdateWindow, which builds the entries from that tab's table, drops those with
 * none owned, sorts them and resizes the list. Weapons, runes and card pieces are turned into
 * material records so that a single cell class can draw them. The entries are copies, so a changed
 * count shows only after another UpdateWindow.
 */
#include "items/materials/MaterialInvenWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "frame/Main.h"
#include "items/MaterialItemManager.h"
#include "items/materials/MaterialInvenSlot.h"
#include "items/runes/RuneSlot.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

using Tab = MaterialInvenWindowTabType;
using Entries = std::vector<MaterialItemTable>;

constexpr int kListId = 3305;
constexpr int kCapacityGaugeId = 3307;
constexpr int kCapacityLabelId = 3308;
constexpr int kEmptyId = 32100;

// A new tab needs a handler here and a case in EntriesOf; CellTypeOf treats it as a plain material
// unless it gets a case there too.
constexpr std::pair<const char*, Tab> kTabHandlers[] = {
    {"ClickTabMIT", Tab::MIT},   {"ClickTabItem", Tab::ITEM},           {"ClickTabWeapon", Tab::WEAPON},
    {"ClickTabRune", Tab::RUNE}, {"ClickTabCharPiece", Tab::CHARPIECE}, {"ClickTabSeed", Tab::SEED},
};

constexpr std::int64_t kSortStep = 100'000;

// The grade alone sets the order: grade 3 gives 300,000, and materials of one grade stay in table
// order, since the later sort is stable.
Entries Materials(const GameTableManager& tables, std::initializer_list<int> kinds) {
    Entries entries;
    for (const MaterialItemTable& item : tables.m_MIT) {
        if (std::ranges::count(kinds, item.m_ItemType) == 0) continue;
        entries.emplace_back(item).m_SortPoint = item.m_Grade * kSortStep;
    }
    return entries;
}

// Weapons are grouped by army type rather than by grade. These entries are given no index, so they
// can't be looked up as materials; their cell type makes ClickBtn ignore them.
Entries Weapons(const GameTableManager& tables) {
    Entries entries;
    for (const SpecialWeaponTable& weapon : tables.m_SWT) {
        entries.push_back({.m_Grade = weapon.m_DropGrade,
                           .m_ItemName = weapon.m_Name,
                           .m_ItemImageFileName = weapon.m_IconFileName,
                           .m_CurCnt = weapon.m_CurCnt,
                           .m_SortPoint = static_cast<int>(weapon.m_ArmyType) * kSortStep});
    }
    return entries;
}

Entries Runes(const GameTableManager& tables) {
    Entries entries;
    for (const RuneTable& rune : tables.m_RNT) {
        // The effect orders the runes within a grade: grade 4 with effect 12 gives 412,000. An
        // effect of 100 or more would spill into the next grade.
        entries.push_back({.m_Grade = rune.RuneGrade,
                           .m_ItemName = rune.m_Name,
                           .m_ItemImageFileName = RuneSprite(rune),
                           .m_CurCnt = rune.m_CurCnt,
                           .m_SortPoint = rune.RuneGrade * kSortStep + static_cast<int>(rune.RuneEffects) * 1000,
                           .RuneGrade = rune.RuneGrade});
    }
    return entries;
}

Entries CardPieces(const GameTableManager& tables) {
    Entries entries;
    for (const CharTable& kind : tables.m_CHT) {
        if (kind.m_isMonster) continue;
        // Grade outranks family, and family outranks element: 3, 25 and 2 give 30,025,000,002.
        // This holds for families below 10,000 and elements below 1,000,000. The 64-bit factors
        // matter, since family 2,148 alone would pass the 32-bit limit.
        const std::int64_t order =
            kind.m_DefaultGrade * 10'000'000'000 + kind.m_FamilyIndex * std::int64_t{1'000'000} + kind.m_Elements;
        entries.push_back({.m_Grade = kind.m_DefaultGrade,
                           .m_ItemName = kind.m_CharName,
                           .m_ItemImageFileName = kind.m_FaceSpriteName,
                           .m_CurCnt = kind.m_CharCardCnt,
                           .m_SortPoint = order});
    }
    return entries;
}

Entries EntriesOf(Tab tab) {
    using Item = MaterialItemTable;
    const GameTableManager& tables = *Main::m_GameTableManager;
    switch (tab) {
        case Tab::MIT: return Materials(tables, {Item::kMaterial});
        // The numbers 20 to 24 are also the range that ClickBtn of the cell sends to the potion
        // window, so the two must change together.
        case Tab::ITEM: return Materials(tables, {Item::kOre, 20, 21, 22, 23, 24, Item::kRunePiece});  // and potions
        case Tab::WEAPON: return Weapons(tables);
        case Tab::RUNE: return Runes(tables);
        case Tab::CHARPIECE: return CardPieces(tables);
        case Tab::SEED: return Materials(tables, {Item::kSeed});
    }
    return {};
}

MaterialInvenSlotOpenType CellTypeOf(Tab tab) {
    switch (tab) {
        case Tab::WEAPON: return MaterialInvenSlotOpenType::InvenWeapon;
        case Tab::RUNE: return MaterialInvenSlotOpenType::InvenRune;
        case Tab::CHARPIECE: return MaterialInvenSlotOpenType::InvenChar;
        default: return MaterialInvenSlotOpenType::Inven;
    }
}

}  // namespace

void MaterialInvenWindow::InitGUI() {
    m_List = &Find<RecyclingList>(kListId);
    m_List->OnCreate([](Node& cell) { cell.Add<MaterialInvenSlot>(); });
    // The cell is given an address inside m_Entries, so the vector mustn't change without the list
    // being filled again.
    m_List->OnFill([this](Node& cell, int index) {
        cell.Get<MaterialInvenSlot>()->SetData(m_Entries[index], CellTypeOf(m_CurMaterialInvenWindowTabType));
    });
    for (const auto& [handler, tab] : kTabHandlers) {
        Handle(handler, [this, tab = tab] {
            m_CurMaterialInvenWindowTabType = tab;
            UpdateWindow();
        });
    }
}

void MaterialInvenWindow::OpenWindow() {
    // Nothing here resets the tab, so the bag opens on the one chosen last, filled before it
    // shows.
    UpdateWindow();
    Window::OpenWindow();
}

void MaterialInvenWindow::UpdateWindow() {
    UpdateCapacityUI();
    m_Entries = EntriesOf(m_CurMaterialInvenWindowTabType);
    // This comes before the count is taken, so the empty sign also appears when a table has
    // records but the player owns none of them.
    std::erase_if(m_Entries, [](const MaterialItemTable& entry) { return entry.m_CurCnt <= 0; });
    std::ranges::stable_sort(m_Entries, std::greater(), &MaterialItemTable::m_SortPoint);
    m_List->SetCount(static_cast<int>(m_Entries.size()));
    m_List->ScrollToStart();
    FindNode(kEmptyId).SetActive(m_Entries.empty());
}

void MaterialInvenWindow::UpdateCapacityUI() {
    MaterialItemManager& bag = *Main::m_MaterialItemManager;
    // The total is updated before it is read; 150 held of 200 then gives 0.75. A capacity of 0
    // gives an empty gauge instead of a division by zero.
    bag.UpdateTotalMITCnt();
    const double share = bag.m_MaxMitCnt > 0 ? static_cast<double>(bag.m_CurMITCnt) / bag.m_MaxMitCnt : 0;
    Find<Gauge>(kCapacityGaugeId).SetValue(share);
    Find<Label>(kCapacityLabelId).SetText(Format("{0} / {1}", bag.m_CurMITCnt, bag.m_MaxMitCnt));
}

}  // namespace crownlane
