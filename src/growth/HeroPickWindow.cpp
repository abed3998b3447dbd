/*
 * Lets the player pick owned heroes as resources, with a list of candidates beside a row of cells
 * for the chosen. Both are drawn from m_ResourceCharList: picking or removing a hero rebuilds the
 * candidates without the chosen ones, refills the cells and asks the subclass for a new price.
 * Subclasses also decide who is a candidate. Sending keeps a record of the picks, and a successful
 * reply removes the heroes in that record from the roster.
 */
#include "growth/HeroPickWindow.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "growth/CharCardInfoSlot.h"
#include "lobby/heroes/HeroList.h"
#include "lobby/heroes/InnCharListSlot.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "lobby/inn/INNWindowManager.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"

namespace crownlane {

namespace {

constexpr int kHighestAutoPickGrade = 5;

// Compares the pointers, so a hero that left the roster, or whose index now belongs to another
// object, does not count as owned.
bool IsOwned(const HeroPtr& hero) { return Main::m_CharacterManager->FindInvenChar(hero->m_UniqueIndex) == hero; }

}  // namespace

void HeroPickWindow::InitGUI() {
    m_SlotList = &FindNode(PartId(kCandidateList)).Add<HeroList>(m_Setup.m_CandidateRole, [this](HeroPtr hero) {
        // A cell is redrawn only at the end of the frame, so it can be pressed for a hero who was just taken.
        if (hero && !isExistResourceList(*hero)) AddResourceChar(hero);
    });
    // The layout holds the first resource cell, and the others are its copies.
    Node& row = *m_MainPanel->Find("Resources");
    while (row.Children().size() < m_Setup.m_Capacity) row.Children().front()->Clone(row);
    // Numbers the cells in a row from the first id, so that a first id of N gives N, N+1, N+2.
    // Slots are stored in the same order, which is how cell i comes to show pick i. It runs after
    // the cloning, so each copy gets its own slot and callback.
    for (int id = PartId(kFirstResourceCell); const auto& node : row.Children()) {
        node->SetId(id++);
        m_ResourceCharsSlot.push_back(&node->Add<InnCharListSlot>(
            m_Setup.m_ResourceRole, [this](InnCharListSlot& cell) { RemoveResourceChar(cell.m_pCharInvenData); }));
    }
    Handle("ClickEnchantBtn", [this] { ClickEnchantBtn(); });
    Handle("ClickSortLevel", [this] { ClickSortLevel(); });
    Handle("ClickSortGrade", [this] { ClickSortGrade(); });
    Handle("ClickAutoCollectResource", [this] { ClickAutoCollectResource(); });
    if (Node* button = m_MainPanel->Find("AutoPick")) m_AutoPickButton = button->Get<Button>();
}

void HeroPickWindow::OpenAfresh() {
    Main::m_INNWindowManager->isChangeCharExistChange();
    // Must come before the candidates are rebuilt, or the heroes of the last picking would be left
    // out of the list.
    m_ResourceCharList.clear();
    UpdateResourceCharList();
    UpdateCharList();
    // A window reopened while it is showing gets new contents but keeps its scroll position.
    if (m_isVisible) return;
    m_SlotList->ScrollToStart();
    Window::OpenWindow();
}

void HeroPickWindow::AddResourceChar(const HeroPtr& hero) {
    // With all cells taken, a further hero is ignored without a text.
    if (m_ResourceCharList.size() >= m_Setup.m_Capacity) return;
    m_ResourceCharList.push_back(hero);
    UpdateCharList();
    // Both updates end by judging the auto-pick button, so the second of them sees the new list
    // and the new price together.
    UpdateResourceCharList();
}

void HeroPickWindow::RemoveResourceChar(const HeroPtr& hero) {
    // A press on a cell whose hero is not among the picks changes nothing.
    if (std::erase(m_ResourceCharList, hero) == 0) return;
    UpdateCharList();
    UpdateResourceCharList();
}

void HeroPickWindow::ClickSortLevel() {
    m_SortsByGrade = false;
    UpdateCharList();
}

void HeroPickWindow::ClickSortGrade() {
    m_SortsByGrade = true;
    UpdateCharList();
}

void HeroPickWindow::ClickAutoCollectResource() {
    // A reference to the list's own heroes, so the list must not be rebuilt inside the loop;
    // UpdateCharList waits until the end. The loop walks upwards from the bottom: with four
    // candidates it tries indexes 3, 2 and 1 and leaves 0.
    const std::vector<HeroPtr>& candidates = m_SlotList->Heroes();
    // The hero at the top of the list is always spared.
    for (size_t place = candidates.size(); place > 1 && WantsMore(); --place) {
        const HeroPtr& hero = candidates[place - 1];
        if (!IsAutoPicked(*hero)) continue;
        m_ResourceCharList.push_back(hero);
        // Needed after each pick, because it reprices, and WantsMore may depend on the result, as
        // it does for feeding, where it stops at the experience cap.
        UpdateResourceCharList();
    }
    UpdateCharList();
}

bool HeroPickWindow::IsAutoPicked(const CharInvenData& hero) {
    // Grade 5 itself still qualifies, but a hero with any experience does not.
    return hero.m_CurGrade <= kHighestAutoPickGrade && hero.m_CurExp == 0;
}

// It would take nobody, and shows no text for that, so it looks so instead.
void HeroPickWindow::UpdateAutoPickButton() {
    if (!m_AutoPickButton) return;
    const std::vector<HeroPtr>& candidates = m_SlotList->Heroes();
    // The size test also guards begin() + 1, which would run past the end of an empty list. The
    // first hero is skipped as in ClickAutoCollectResource.
    const bool fits = candidates.size() > 1 && std::any_of(candidates.begin() + 1, candidates.end(),
                                                           [](const HeroPtr& hero) { return IsAutoPicked(*hero); });
    m_AutoPickButton->SetEnabled(fits && WantsMore());
}

void HeroPickWindow::UpdateCharList() {
    std::vector<HeroPtr> candidates;
    for (const HeroPtr& hero : Main::m_CharacterManager->m_CharInven) {
        // IsCandidate is the subclass's rule and is asked last, for heroes that are spare and not
        // yet picked.
        if (IsSpare(hero) && !isExistResourceList(*hero) && IsCandidate(*hero)) candidates.push_back(hero);
    }
    Sort(candidates);
    // Has to be asked before the vector is moved into the list below.
    m_MainPanel->Find("NoCandidates")->SetActive(candidates.empty());
    m_SlotList->SetHeroes(std::move(candidates));
    UpdateAutoPickButton();
}

void HeroPickWindow::SortByChosenKey(std::vector<HeroPtr>& heroes, bool lowGradesFirst) const {
    // Wide enough for a server's largest experience plus a grade.
    using Key = std::pair<std::int64_t, std::int64_t>;
    // Puts the largest key first and leaves equal heroes in roster order. Take grade 5 with 40
    // experience and grade 7 with 30: by level the keys are 45 and 37, so the first leads; by
    // grade, (7, 30) leads (5, 40). With low grades first the grade is negated, and -5 comes
    // before -7, while more experience still leads within a grade.
    std::ranges::stable_sort(heroes, std::greater(), [&](const HeroPtr& hero) {
        const std::int64_t exp = hero->m_CurExp, grade = hero->m_CurGrade;
        if (!m_SortsByGrade) return Key(exp + grade, 0);
        return Key(lowGradesFirst ? -grade : grade, exp);
    });
}

void HeroPickWindow::UpdateResourceCharList() {
    for (size_t i = 0; i < m_ResourceCharsSlot.size(); ++i) {
        // Cells beyond the last pick are given null, which clears a hero left from before.
        m_ResourceCharsSlot[i]->SetData(i < m_ResourceCharList.size() ? m_ResourceCharList[i] : nullptr);
    }
    NamedWidgets(*m_MainPanel).SetText("Chosen", Format("{0} / {1}", m_ResourceCharList.size(), m_Setup.m_Capacity));
    UpdatePrice();
    UpdateAutoPickButton();
}

void HeroPickWindow::ShowGoldPrice(std::int64_t price, bool enabled) const {
    Find<Label>(PartId(kGoldPrice)).SetText(Format("{0:N0}", price));
    // Affording the price is not enough: the gold button also needs at least one pick, even when
    // the price is 0.
    EnableButton(PartId(kGoldButton), enabled && !m_ResourceCharList.empty());
}

void HeroPickWindow::EnableButton(int id, bool enabled) const {
    Button& button = Find<Button>(id);
    button.SetEnabled(enabled);
    CommonFuctions::ActiveSubBtnState(button);
}

std::string HeroPickWindow::GetResourceCharUniqueIndexString() const {
    std::vector<int> uniqueIndexes;
    for (const HeroPtr& hero : m_ResourceCharList) uniqueIndexes.push_back(hero->m_UniqueIndex);
    return WireText(uniqueIndexes);
}

bool HeroPickWindow::isExistResourceList(const CharInvenData& hero) const {
    // Compares unique indexes rather than pointers, so a second object for the same hero still
    // counts as picked.
    return std::ranges::count(m_ResourceCharList, hero.m_UniqueIndex, &CharInvenData::m_UniqueIndex) > 0;
}

void HeroPickWindow::AddResourceKey(RequestPacket& keys) {
    // Remembers what went out, since the player can change the picks before the reply arrives.
    m_SentResources = GetResourceCharUniqueIndexString();
    keys.Add("ResourceCharUniqueIndex", m_SentResources);
}

void HeroPickWindow::RemoveSentResources() {
    Main::m_CharacterManager->RemoveResourceChar(std::exchange(m_SentResources, ""));
    // Must follow the removal above, because IsOwned asks the roster. Picks made since the sending
    // stay if their heroes are still owned.
    std::erase_if(m_ResourceCharList, std::not_fn(IsOwned));
    Main::m_LobbyWindowManager->UpdateHeroCntLabel();
}

bool HeroPickWindow::IsSpare(const HeroPtr& hero) {
    // A lock value above kFree, or a place among the selected heroes, keeps a hero from being
    // offered.
    return hero->m_isLock <= CharInvenData::kFree &&
           !Main::m_CharacterManager->isExistSelectedChar(hero->m_UniqueIndex) && IsOwned(hero);
}

bool HeroPickWindow::HasGold(std::int64_t price) { return Main::m_UserData->m_GoldController.isEnoughValue(price); }

bool HeroPickWindow::HasRubies(std::int64_t price) { return Main::m_UserData->m_JewelController.isEnoughValue(price); }

bool HeroPickWindow::Failed(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    // True for any result that is not OK, including those that show no text here. Reply handlers
    // ask this before they read the row, so a refused request changes neither balances nor roster.
    return !reply.IsOk();
}

void HeroPickWindow::RefreshInn() {
    INNWindowManager& inn = *Main::m_INNWindowManager;
    if (!inn.m_isVisible) return;
    inn.UpdateCharList();
    inn.UpdateCharSlot();
    const HeroPtr shown = inn.m_CharCardInfoSlot->m_pCharInvenData;
    // A shown hero who was just spent is replaced by null, so the inn does not go on showing one
    // who is no longer owned.
    inn.UpdateCharInfo(shown && IsOwned(shown) ? shown : nullptr);
}

}  // namespace crownlane
