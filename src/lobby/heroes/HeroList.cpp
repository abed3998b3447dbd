/*
 * Connects a vector of heroes to a recycling list, which creates cells as needed and asks for each
 * to be filled by index. Presses go the other way, from a cell to the owner's callback.
 */
#include "lobby/heroes/HeroList.h"

#include "engine/scene/Node.h"
#include "engine/widgets/RecyclingList.h"
#include "lobby/heroes/InnCharListSlot.h"

namespace crownlane {

void HeroList::Awake() {
    m_List = GetNode().Get<RecyclingList>();
    m_List->OnCreate([this](Node& node) {
        node.Add<InnCharListSlot>(m_OpenType, [this](InnCharListSlot& cell) { m_OnPress(cell.m_pCharInvenData); });
    });
    m_List->OnFill([this](Node& node, int index) { FillCell(node, index); });
}

void HeroList::FillCell(Node& node, int index) const {
    const HeroPtr& hero = m_Heroes.at(index);
    InnCharListSlot& cell = *node.Get<InnCharListSlot>();
    cell.SetData(hero);
    // Compares pointers, so the focus must be the very object in the list and not an equal copy.
    cell.SetFocus(hero == m_Focus);
    cell.SetMasked(m_IsMasked && m_IsMasked(*hero));
}

// The heroes are replaced before the count, because filling a cell reads `m_Heroes` by index.
void HeroList::SetHeroes(std::vector<HeroPtr> heroes) {
    m_Heroes = std::move(heroes);
    m_List->SetCount(static_cast<int>(m_Heroes.size()));
}

void HeroList::Refresh() { m_List->Refresh(); }

void HeroList::ScrollToStart() { m_List->ScrollTo(0); }

void HeroList::SetFocus(HeroPtr hero) {
    m_Focus = std::move(hero);
    Refresh();
}

bool HeroList::PressFirst() {
    if (m_Heroes.empty()) return false;
    // A copy, because the press may rebuild the list.
    m_OnPress(HeroPtr(m_Heroes.front()));
    return true;
}

}  // namespace crownlane
