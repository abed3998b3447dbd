/*
 * Ties the pooled list to the derived window's layout ids and limits how often a refresh press
 * counts.
 */
#include "social/friends/FriendRowsWindow.h"

#include "engine/scene/Time.h"

namespace crownlane {

void FriendRowsWindow::InitGUI() { m_Slots.InitGUI(*this, m_ListIds.m_Scroll, m_ListIds.m_Grid, m_ListIds.m_Template); }

void FriendRowsWindow::Update() { m_Slots.Settle(GetTime().m_RealDelta); }

bool FriendRowsWindow::AcceptRefresh() {
    const double now = GetTime().m_Now;
    // A press at exactly 2 seconds is still refused, and a refused press does not prolong the
    // wait.
    if (now - fLastReflashTime <= kRefreshSeconds) return false;
    fLastReflashTime = now;
    return true;
}

void FriendRowsWindow::ShowEmpty(bool empty) const {
    if (Node* line = m_MainPanel->Find("Empty")) line->SetActive(empty);
}

}  // namespace crownlane
