#pragma once

#include "frame/Window.h"
#include "lobby/heroes/HeroQuery.h"
#include "lobby/heroes/InnCharListSlotOpenType.h"

namespace crownlane {

class CharCardInfoSlot;
class HeroList;

/// A list of owned heroes beside the details of the one pressed last: what the inn and the storehouse share.
class HeroBrowserWindow : public Window {
public:
    virtual void UpdateCharList();
    /// Null empties the detail panel.
    void UpdateCharInfo(HeroPtr hero);
    /// Fills the detail panel with the same hero again.
    void UpdateCharInfo() { UpdateCharInfo(m_pCharInfoCharInvenData); }
    virtual void UnFocusAllSlot();

    CharCardInfoSlot* m_CharCardInfoSlot = nullptr;
    HeroPtr m_pCharInfoCharInvenData;
    /// The next list that has a hero selects its first.
    bool m_ClickSortBtn = false;

protected:
    using Window::Window;

    void InitBrowser(int listId, int panelId, InnCharListSlotOpenType openType, HeroQuery::Predicate lists);
    /// Draws the same heroes again, in the same order.
    void RedrawList();
    virtual void SelectHero(const HeroPtr& hero);

private:
    HeroQuery m_Query;
    HeroQuery::Predicate m_Lists;
    HeroList* m_List = nullptr;
};

}  // namespace crownlane
