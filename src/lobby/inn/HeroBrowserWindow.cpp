/*
 * Shows a filtered, sorted list of the owned heroes and passes the pressed one to SelectHero,
 * which derived windows override to do more than fill the details.
 */
#include "lobby/inn/HeroBrowserWindow.h"

#include "frame/Main.h"
#include "growth/CharCardInfoSlot.h"
#include "lobby/heroes/HeroList.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "tables/CharacterManager.h"

namespace crownlane {

void HeroBrowserWindow::InitBrowser(int listId, int panelId, InnCharListSlotOpenType openType,
                                    HeroQuery::Predicate lists) {
    m_CharCardInfoSlot = &FindNode(panelId).Add<CharCardInfoSlot>();
    m_Lists = std::move(lists);
    m_List = &FindNode(listId).Add<HeroList>(openType, [this](const HeroPtr& hero) {
        // Comes before SetFocus, because it also clears the list's own focus and, in the inn, that
        // of the party slots.
        UnFocusAllSlot();
        SelectHero(hero);
        m_List->SetFocus(hero);
    });
    m_Query.BindButtons(*this, [this] {
        m_ClickSortBtn = true;
        UpdateCharList();
    });
}

void HeroBrowserWindow::UpdateCharList() {
    Main::m_LobbyWindowManager->UpdateHeroCntLabel();
    m_List->SetHeroes(m_Query.Select(Main::m_CharacterManager->m_CharInven, m_Lists));
    // The request is dropped only once a hero was pressed. An empty list leaves it standing for
    // the next build.
    if (!m_ClickSortBtn || !m_List->PressFirst()) return;
    m_ClickSortBtn = false;
    m_List->ScrollToStart();
}

void HeroBrowserWindow::RedrawList() { m_List->Refresh(); }

void HeroBrowserWindow::UpdateCharInfo(HeroPtr hero) {
    m_pCharInfoCharInvenData = std::move(hero);
    m_CharCardInfoSlot->SetData(m_pCharInfoCharInvenData);
}

void HeroBrowserWindow::UnFocusAllSlot() { m_List->SetFocus(nullptr); }

void HeroBrowserWindow::SelectHero(const HeroPtr& hero) { UpdateCharInfo(hero); }

}  // namespace crownlane
