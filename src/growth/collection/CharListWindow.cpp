/*
 * Builds the album from the table of hero kinds and shows it as a list of cards. `OpenWindow`
 * calls `UpdateList`, which makes a temporary record for each kind that is not a monster, sorts
 * the records and hands them to the list. `InitGUI` must have run before, since it finds the label
 * and creates the list that are filled there.
 */
#include "growth/collection/CharListWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "growth/CharCardWindow.h"
#include "items/equip/EquipListWindow.h"
#include "lobby/heroes/HeroList.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kCountId = 9102;
constexpr int kListId = 9105;
constexpr int kEquipAlbumId = 9110;
// The weights pack three keys into one number: grade 3, family 12 and element 2 give
// 30,012,000,002. The order holds while families stay below 10,000 and elements below 1,000,000.
constexpr std::int64_t kGradeWeight = 10'000'000'000;
constexpr std::int64_t kFamilyWeight = 1'000'000;

// The record stands for a kind, not for an owned hero, hence the unique index `kNone`. It points
// into the game table, which must outlive it.
HeroPtr AlbumEntry(CharTable& kind) {
    auto entry = std::make_shared<CharInvenData>(CharInvenData{
        .m_CharIndex = kind.m_Index, .m_UniqueIndex = CharInvenData::kNone, .m_CurGrade = kind.m_DefaultGrade});
    entry->pCHT = &kind;
    entry->m_SortPoint = CharListWindow::SortPointOf(kind);
    return entry;
}

}  // namespace

std::int64_t CharListWindow::SortPointOf(const CharTable& kind) {
    return kind.m_DefaultGrade * kGradeWeight + kind.m_FamilyIndex * kFamilyWeight + kind.m_Elements;
}

// Compares instead of subtracting, because the difference of two sort points can be too large for
// an int.
int CharListWindow::ListSort(const CharInvenData& a, const CharInvenData& b) {
    return a.m_SortPoint > b.m_SortPoint ? 1 : a.m_SortPoint < b.m_SortPoint ? -1 : 0;
}

void CharListWindow::InitGUI() {
    m_CountLabel = &Find<Label>(kCountId);
    // Only a hero met or with pieces reaches here: the cell takes no press for the others.
    m_List = &FindNode(kListId).Add<HeroList>(InnCharListSlotOpenType::Collection, [](const HeroPtr& hero) {
        Main::m_CharCardWindow->OpenWindow(hero, false, true);
    });
    Bind(kEquipAlbumId, &CharListWindow::ClickOpenEqipListWindow);
}

void CharListWindow::OpenWindow() {
    UpdateList();
    Window::OpenWindow();
}

void CharListWindow::CloseWindow() {
    // The collection closes its albums without asking which is open, so closing a hidden one has
    // to do nothing.
    if (m_isVisible) Window::CloseWindow();
}

void CharListWindow::UpdateList() {
    std::vector<HeroPtr> entries;
    m_MetCount = 0;
    for (CharTable& kind : Main::m_GameTableManager->m_CHT) {
        if (kind.m_isMonster) continue;
        entries.push_back(AlbumEntry(kind));
        // Kinds not yet met are still listed; they just do not count here.
        if (kind.m_InAlbum > 0) ++m_MetCount;
    }
    // Ascending, and kinds with equal points keep their table order.
    std::ranges::stable_sort(entries, [](const HeroPtr& a, const HeroPtr& b) { return ListSort(*a, *b) < 0; });
    // Counted before the records are moved into the list.
    m_ListedCount = static_cast<int>(entries.size());
    m_CountLabel->SetText(Format("{0} / {1}", m_MetCount, m_ListedCount));
    m_List->SetHeroes(std::move(entries));
    m_List->ScrollToStart();
}

void CharListWindow::ClickOpenEqipListWindow() { Main::m_EquipListWindow->OpenWindow(); }

}  // namespace crownlane
