#pragma once

#include "frame/Window.h"
#include "frame/gui/PooledList.h"
#include "social/friends/FriendListSlot.h"

namespace crownlane {

/// A window that lists players in `FriendListSlot` rows on a pooled list.
class FriendRowsWindow : public Window {
protected:
    struct ListIds {
        int m_Scroll;
        int m_Grid;
        int m_Template;
    };

    FriendRowsWindow(std::string layout, ListIds ids) : Window(std::move(layout)), m_ListIds(ids) {}

    void InitGUI() override;
    void Update() override;
    /// A refresh button acts at most once in this long.
    static constexpr double kRefreshSeconds = 2;
    /// Whether a refresh press counts; one that does starts the wait again.
    bool AcceptRefresh();
    /// The "Empty" line of the list shows while it has no rows.
    void ShowEmpty(bool empty) const;

    PooledList<FriendListSlot> m_Slots;
    double fLastReflashTime = 0;

private:
    ListIds m_ListIds;
};

}  // namespace crownlane
