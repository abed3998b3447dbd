#pragma once

#include <functional>
#include <string>

#include "frame/Window.h"

namespace crownlane {

/// The sign-in choice and, once an id is known, the choice of server.
class LoginWindow : public Window {
public:
    LoginWindow() : Window("LoginWindow") {}

    void InitGUI() override;
    void OpenWindow(bool isServerSelect);

    void ClickGoogleLogin();
    void ClickGuestLogin();
    void ClickUDIDLogin();
    void ClickLogout();

    /// Set by the lobby, which then logs in.
    std::function<void()> m_OnServerChosen = [] {};
    /// The account's only credential: never log it.
    std::string m_GoogleID;
    std::string m_GoogleUserNickName;
    std::string m_NickName;

private:
    void TakeServiceAccount();
    void ChooseServer(int index);

    Node* m_LoginSelectRoot = nullptr;
    Node* m_ServerSelectRoot = nullptr;
    Node* m_LogoutButton = nullptr;
};

}  // namespace crownlane
