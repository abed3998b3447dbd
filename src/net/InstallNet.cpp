/*
 * Builds the network side of the scene under one parent node. The player's data comes first, then
 * three server connections that share one loading panel, then the account windows, and last the
 * table that leads each reply command to its handler. The order matters: later steps dereference
 * pointers in `Main` that the earlier ones fill.
 */
#include "net/InstallNet.h"

#include "base/Settings.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "net/ChangeNickName.h"
#include "net/CreateNickName.h"
#include "net/LoadingPanel.h"
#include "net/LoginWindow.h"
#include "net/PHPServerLayer.h"
#include "net/SelectLanguage.h"
#include "net/UDIDLoginWindow.h"

namespace crownlane {

namespace {

// Ties a label to one of the player's counters by the name given in the layout. The counter is
// looked up when the attribute is applied, so the player's data must exist before such a layout is
// loaded.
void BindCounter(Node& node, const LayoutElement& element) {
    ValueController* counter = Main::m_UserData->FindCounter(*element.String("counter"));
    Label* label = node.Get<Label>();
    if (!counter || !label) element.Reject("counter", "the name of a counter, on a label");
    counter->Bind(*label);
}

template <class Connection>
Connection* Connect(LoadingPanel& loadingPanel, const std::string& url, const std::string& key) {
    Connection& connection = loadingPanel.GetNode().Add<Connection>(loadingPanel);
    connection.url = url;
    // The three connections differ in key but share the one vector from the settings.
    connection.tempkey = {key, Main::m_Settings->m_Vector};
    return &connection;
}

}  // namespace

void InstallNet(Node& parent) {
    Install(parent, Main::m_UserData, "UserData");
    parent.GetScene().GetLayouts().AddAttribute("counter", BindCounter);

    const Settings& settings = *Main::m_Settings;
    LoadingPanel& loading = parent.AddChild("Connections").Add<LoadingPanel>();
    // The first game server is just the starting address; `LoginWindow::ChooseServer` replaces
    // `url` once a server is picked.
    Main::m_PHPServerLayer = Connect<PHPServerLayer>(loading, settings.m_GameServers[0], settings.m_GameKey);
    Main::m_PHPServerBattle = Connect<PHPServerBattle>(loading, settings.m_BattleServer, settings.m_BattleKey);
    Main::m_PHPServer5WinBattle =
        Connect<PHPServer5WinBattle>(loading, settings.m_FiveWinServer, settings.m_FiveWinKey);

    Install(parent, Main::m_LoginWindow, "LoginWindow");
    Install(parent, Main::m_UDIDLoginWindow, "UDIDLoginWindow");
    Install(parent, Main::m_CreateNickName, "CreateNickName");
    Install(parent, Main::m_ChangeNickName, "ChangeNickName");
    Install(parent, Main::m_SelectLanguage, "SelectLanguage");

    // A command can have one handler on a connection: `On` keeps the first and logs a second.
    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("login", server, &PHPServerLayer::RES_Login);
    server.On("otheruserinfo", server, &PHPServerLayer::RES_OtherUserInfo);
    server.On("createnickname", *Main::m_CreateNickName, &CreateNickName::RES_CreateName);
    server.On("changenickname", *Main::m_ChangeNickName, &ChangeNickName::RES_ChangeNickName);
    server.On("changelanguage", *Main::m_SelectLanguage, &SelectLanguage::RES_ChangeLanguage);
}

}  // namespace crownlane
