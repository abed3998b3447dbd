#include "social/ClanWindow.h"

#include "engine/widgets/Toggle.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "net/UserData.h"
#include "shop/GuildShopWindow.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_MyClanInfo_Window.h"

namespace crownlane {
namespace {

constexpr int kCloseId = 5401;
constexpr int kFirstTabId = 5410;

}  // namespace

void ClanWindow::InitGUI() {
    for (int tab = 0; tab < kTabCount; ++tab) m_TabToggles[tab] = &Find<Toggle>(kFirstTabId + tab);
    Bind(kCloseId, &ClanWindow::CloseWindow);
    Bind(kFirstTabId + kMyClanTab, &ClanWindow::ClickMyClanInfo);
    Bind(kFirstTabId + kClanListTab, &ClanWindow::ClickClanList);
    // TODO(social): open the members and the join requests of the player's clan
    Bind(kFirstTabId + kGuildShopTab, &ClanWindow::ClickGuildShop);
    for (const Tab unbuilt : {kMemberTab, kClanMasterTab}) SetTabEnabled(unbuilt, false);
}

void ClanWindow::OpenWindow() {
    ClickMyClanInfo();
    for (int tab = 0; tab < kTabCount; ++tab) m_TabToggles[tab]->SetOn(tab == kMyClanTab);
    SetTabEnabled(kMyClanTab, true);
    if (Main::m_UserData->m_UserInfo.m_MyClanIndex == kNoClan) SetTabEnabled(kClanListTab, true);
    Window::OpenWindow();
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::GUILD);
}

void ClanWindow::CloseWindow() {
    CloseSubPanels();
    Window::CloseWindow();
}

void ClanWindow::ClickMyClanInfo() {
    CloseSubPanels();
    Main::m_Clan_MyClanInfo_Window->OpenWindow();
}

void ClanWindow::ClickClanList() {
    CloseSubPanels();
    Main::m_Clan_ClanList_Window->OpenWindow();
}

void ClanWindow::ClickGuildShop() {
    CloseSubPanels();
    Main::m_GuildShopWindow->OpenWindow();
}

void ClanWindow::CloseSubPanels() const {
    Main::m_GuildShopWindow->CloseWindow();
    Main::m_Clan_ClanList_Window->CloseWindow();
    Main::m_Clan_MyClanInfo_Window->CloseWindow();
}

void ClanWindow::SetTabEnabled(Tab tab, bool enabled) const {
    m_TabToggles[tab]->SetEnabled(enabled);
    CommonFuctions::ActiveSubBtnState(*m_TabToggles[tab]);
}

}  // namespace crownlane
