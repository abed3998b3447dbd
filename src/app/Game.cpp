/*
 * Assembles the client: it builds the scene's root node, points `Main` at the tables, lets each
 * feature install itself on the root, then starts the interface and the lobby.
 */
#include "app/Game.h"

#include "base/Files.h"
#include "battle/InstallBattle.h"
#include "engine/figure/FigureTemplates.h"
#include "frame/InstallFrame.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/gui/UI_IDManager.h"
#include "growth/InstallGrowth.h"
#include "items/InstallItems.h"
#include "lobby/InstallLobby.h"
#include "lobby/Lobby.h"
#include "lobby/deck/InstallDeck.h"
#include "lobby/inn/InstallInn.h"
#include "modes/InstallModes.h"
#include "net/InstallNet.h"
#include "shop/InstallShop.h"
#include "shop/summon/InstallSummon.h"
#include "social/InstallSocial.h"
#include "tables/InstallTables.h"
#include "wars/InstallWars.h"

namespace crownlane {

// The tables are declared before the scene and so destroyed after it, which keeps them there while
// the nodes are torn down.
Game::Game(const Ports& ports, const Settings& settings) : m_Tables(ContentFolder()), m_Scene(ports) {
    AddFigureTemplates(m_Scene.GetTemplates());
    Node& root = m_Scene.Root().AddChild(std::string(UI_IDManager::kRootName));
    Main& main = root.Add<Main>(settings);
    // This static pointer leads into this very object, and the features installed below may
    // already go through it.
    Main::m_GameTableManager = &m_Tables;
    m_Tables.m_OnTableWarning = [](std::string_view warning) { ShowText(warning); };

    // Each may use what comes before it. What needs a later feature waits for `InitGUI`.
    InstallFrame(root);
    InstallNet(root);
    InstallTables(root);
    InstallBattle(root);
    InstallGrowth(root);
    InstallItems(root);
    InstallShop(root);
    InstallSummon(root);
    InstallSocial(root);
    InstallWars(root);
    InstallModes(root);
    InstallLobby(root);
    InstallDeck(root);
    InstallInn(root);

    // `Main::m_Lobby` is used without a check, so it must be set by the time `InitGUI` returns.
    main.InitGUI();
    Main::m_Lobby->init();
}

}  // namespace crownlane
