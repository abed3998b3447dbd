/*
 * Shows the summoned heroes as a sorted list whose entries open the hero's card. The caller fills
 * m_SummonCharList before OpenWindow, which sorts that list in place.
 */
#include "shop/summon/SummonAllResultWindow.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "growth/CharCardWindow.h"
#include "lobby/heroes/HeroList.h"

namespace crownlane {

namespace {

constexpr int kListId = 12505;
constexpr int kAllSoldId = 32020;

}  // namespace

void SummonAllResultWindow::InitGUI() {
    m_List = &FindNode(kListId).Add<HeroList>(InnCharListSlotOpenType::Lobby, [](const HeroPtr& hero) {
        Main::m_CharCardWindow->OpenWindow(hero, false, false);
    });
}

void SummonAllResultWindow::OpenWindow() {
    // Heroes of equal grade keep the order in which they were added.
    std::ranges::stable_sort(m_SummonCharList, std::greater(), &CharInvenData::m_CurGrade);
    UpdateResultList();
    Window::OpenWindow();
}

void SummonAllResultWindow::UpdateResultList() {
    m_List->SetHeroes(m_SummonCharList);
    m_List->ScrollToStart();
    // An empty list shows this notice instead.
    FindNode(kAllSoldId).SetActive(m_SummonCharList.empty());
}

}  // namespace crownlane
