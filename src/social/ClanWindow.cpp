/*
 * Frames the clan panels: each tab closes all of them and opens its own, so that one shows at a
 * time. OpenWindow() begins on the player's own clan and sets the tabs by membership and rank,
 * which it reads from the player's data, so that data has to be current before the call. The
 * panels are windows of their own, reached through Main, and closing this window must close them
 * too.
 */
#include "social/ClanWindow.h"

#include "engine/widgets/Toggle.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "net/UserData.h"
#include "shop/GuildShopWindow.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/Clan_MyClanInfo_Window.h"

namespace crownlane {
namespace {

constexpr int kCloseId = 5401;
constexpr int kFirstTabId = 5410;

}  // namespace

void ClanWindow::InitGUI() {
    // Toggle ids follow the tab's number, so tab 2 is found at 5412. The order of the Tab values
    // therefore has to match the layout.
    for (int tab = 0; tab < kTabCount; ++tab) m_TabToggles[tab] = &Find<Toggle>(kFirstTabId + tab);
    Bind(kCloseId, &ClanWindow::CloseWindow);
    Bind(kFirstTabId + kMyClanTab, &ClanWindow::ClickMyClanInfo);
    Bind(kFirstTabId + kMemberTab, &ClanWindow::ClickClanMember);
    Bind(kFirstTabId + kClanListTab, &ClanWindow::ClickClanList);
    Bind(kFirstTabId + kClanMasterTab, &ClanWindow::ClickClanMaster);
    Bind(kFirstTabId + kGuildShopTab, &ClanWindow::ClickGuildShop);
}

void ClanWindow::OpenWindow() {
    ClickMyClanInfo();
    // The panel above was opened by a direct call, not by a press, so the toggles are set to match
    // it.
    for (int tab = 0; tab < kTabCount; ++tab) m_TabToggles[tab]->SetOn(tab == kMyClanTab);
    const UserData& data = *Main::m_UserData;
    SetTabEnabled(kMyClanTab, true);
    if (data.m_UserInfo.m_MyClanIndex == kNoClan) {
        SetTabEnabled(kMemberTab, false);
        SetTabEnabled(kClanListTab, true);
        SetTabEnabled(kClanMasterTab, false);
    } else {
        const ClanData& clan = data.m_MyClanData;
        // The master and the co-master have the same access to the master tab.
        const bool leader = clan.IsMaster(data.m_UserInfo.m_ID) || clan.IsCoMaster(data.m_UserInfo.m_ID);
        SetTabEnabled(kMemberTab, true);
        SetTabEnabled(kClanMasterTab, leader);
        // For a member without that rank the tab is hidden as well as disabled.
        m_TabToggles[kClanMasterTab]->GetNode().SetActive(leader);
    }
    Window::OpenWindow();
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::GUILD);
}

void ClanWindow::CloseWindow() {
    // The panels do not close with the frame by themselves.
    CloseSubPanels();
    Window::CloseWindow();
}

void ClanWindow::ClickMyClanInfo() {
    CloseSubPanels();
    Main::m_Clan_MyClanInfo_Window->OpenWindow();
}

void ClanWindow::ClickClanMember() {
    CloseSubPanels();
    Main::m_Clan_Member_Window->OpenWindow();
}

void ClanWindow::ClickClanMaster() {
    CloseSubPanels();
    Main::m_Clan_ClanMaster_Window->OpenWindow();
}

void ClanWindow::ClickClanList() {
    CloseSubPanels();
    Main::m_Clan_ClanList_Window->OpenWindow();
}

void ClanWindow::ClickGuildShop() {
    CloseSubPanels();
    Main::m_GuildShopWindow->OpenWindow();
}

// Closes all five without asking which is open, so a panel added to the tabs must be added here as
// well, or it would stay up beside the next one.
void ClanWindow::CloseSubPanels() const {
    Main::m_GuildShopWindow->CloseWindow();
    Main::m_Clan_ClanList_Window->CloseWindow();
    Main::m_Clan_ClanMaster_Window->CloseWindow();
    Main::m_Clan_Member_Window->CloseWindow();
    Main::m_Clan_MyClanInfo_Window->CloseWindow();
}

void ClanWindow::SetTabEnabled(Tab tab, bool enabled) const {
    m_TabToggles[tab]->SetEnabled(enabled);
    CommonFuctions::ActiveSubBtnState(*m_TabToggles[tab]);
}

}  // namespace crownlane
