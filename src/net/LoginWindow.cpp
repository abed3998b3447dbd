/*
 * Runs the two steps that come before a login: getting an account id, then choosing a server. Both
 * ways of signing in handled here store an id and a name, then reopen the window on its server
 * page. Choosing a server points the game connection at it and calls `m_OnServerChosen`.
 * `PHPServerLayer::REQ_Login` later reads the id and names straight from this window, so they must
 * be set by then.
 */
#include "net/LoginWindow.h"

#include "base/Log.h"
#include "base/Settings.h"
#include "engine/ports/Device.h"
#include "engine/ports/GameServices.h"
#include "engine/ports/Ports.h"
#include "engine/widgets/Button.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "frame/gui/UI_IDManager.h"
#include "net/PHPServerLayer.h"
#include "net/UDIDLoginWindow.h"

namespace crownlane {

namespace {

constexpr int kServerSelectId = 1004;
constexpr int kLogoutId = 1020;
constexpr int kLoginSelectId = 1040;

struct ServerButton {
    int m_Id;
    const char* m_Handler;
};
// The position in this table is the server index, which the digit in the handler name does not
// match: "ClickLogin1" picks index 0, and "ClickLogin0" on button 1027 picks index 5.
constexpr std::array<ServerButton, Settings::kServerCount> kServerButtons{{{1021, "ClickLogin1"},
                                                                           {1022, "ClickLogin2"},
                                                                           {1023, "ClickLogin3"},
                                                                           {1024, "ClickLogin4"},
                                                                           {1025, "ClickLogin5"},
                                                                           {1027, "ClickLogin0"}}};

}  // namespace

void LoginWindow::InitGUI() {
    m_LoginSelectRoot = &FindNode(kLoginSelectId);
    m_ServerSelectRoot = &FindNode(kServerSelectId);
    m_LogoutButton = &FindNode(kLogoutId);
    Handle("ClickGoogleLogin", [this] { ClickGoogleLogin(); });
    Handle("ClickGuestLogin", [this] { ClickGuestLogin(); });
    Handle("ClickUDIDLogin", [this] { ClickUDIDLogin(); });
    Handle("ClickLogout", [this] { ClickLogout(); });
    for (int index = 0; index < Settings::kServerCount; ++index) {
        Button& button = Find<Button>(kServerButtons[index].m_Id);
        button.SetCaption(CommonFuctions::GetServerName(index));
        // A server without an address in the settings keeps its button, but it cannot be pressed.
        button.SetEnabled(!Main::m_Settings->m_GameServers[index].empty());
        // The index is captured by value, since the handler runs long after the loop has ended.
        Handle(kServerButtons[index].m_Handler, [this, index] { ChooseServer(index); });
    }
    OpenWindow(false);
}

void LoginWindow::OpenWindow(bool isServerSelect) {
    Main::m_UDIDLoginWindow->CloseWindow();
    // Exactly one of the two pages is active at a time.
    m_ServerSelectRoot->SetActive(isServerSelect);
    m_LoginSelectRoot->SetActive(!isServerSelect);
    // Asked again at each opening, because the player may have signed in or out since the last
    // one.
    m_LogoutButton->SetActive(GetPorts().m_GameServices.IsSignedIn());
    Window::OpenWindow();
}

void LoginWindow::ClickGoogleLogin() {
    GameServices& services = GetPorts().m_GameServices;
    if (services.IsSignedIn()) return TakeServiceAccount();
    // The answer can arrive after the window is gone, so the callback holds a weak handle and
    // checks it first.
    services.SignIn([window = Weak(this)](bool signedIn) {
        if (!window) return;
        signedIn ? window->TakeServiceAccount() : ShowText("GooglePlayService Fail");
    });
}

void LoginWindow::TakeServiceAccount() {
    m_GoogleID = GetPorts().m_GameServices.UserId();
    m_GoogleUserNickName = GetPorts().m_GameServices.UserName();
    OpenWindow(true);
}

void LoginWindow::ClickGuestLogin() {
    // The device's id takes the place of the account id in the same field, so the login request is
    // built the same way for a guest.
    m_GoogleID = GetPorts().m_Device.UniqueId();
    m_GoogleUserNickName = "DeviceLogin";
    OpenWindow(true);
}

void LoginWindow::ClickUDIDLogin() { Main::m_UDIDLoginWindow->OpenWindow(); }

void LoginWindow::ClickLogout() {
    if (!GetPorts().m_GameServices.IsSignedIn()) return;
    GetPorts().m_GameServices.SignOut();
    ShowText("GooglePlayService Logout. Please Restart");
}

void LoginWindow::ChooseServer(int index) {
    Main::m_SFXManager->PlaySound("menu_open", /*ignoreOption=*/true);
    CloseWindow();
    LogDebug("ClickLogin");
    // The address and index must be set before the callback, which starts the login: a request is
    // posted to whatever `url` holds at that time.
    Main::m_PHPServerLayer->url = Main::m_Settings->m_GameServers[index];
    Main::m_UserData->m_SelectedServerIndex = index;
    m_OnServerChosen();
}

}  // namespace crownlane
