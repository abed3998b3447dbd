/*
 * Installs the windows of the clan boss and the ruby mine and routes the server's replies to them.
 * The strings must match those that the REQ methods send, or a reply finds no handler. The two
 * result windows have no replies of their own: the boss and mine windows open them with figures
 * they have already read. They may be installed later than those windows, whose handlers look them
 * up when called.
 */
#include "modes/clan/InstallClanModes.h"

#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "modes/clan/GuildBossResultWindow.h"
#include "modes/clan/GuildBossWindow.h"
#include "modes/clan/RubyDungeonWindow.h"
#include "net/PHPServerLayer.h"

namespace crownlane {

void InstallClanModes(Node& parent) {
    GuildBossWindow& boss = Install(parent, Main::m_GuildBossWindow, "GuildBossWindow");
    Install(parent, Main::m_GuildBossResultWindow, "GuildBossResultWindow");
    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("getguildbossinfo", boss, &GuildBossWindow::RES_getguildbossinfo);
    server.On("startguildboss", boss, &GuildBossWindow::RES_startguildboss);
    server.On("reportreducehpguildboss", boss, &GuildBossWindow::RES_reportreducehp);
    server.On("endguildboss", boss, &GuildBossWindow::RES_endguildboss);
    server.On("addguildbosstrycnt", boss, &GuildBossWindow::RES_addguildbosstrycnt);

    RubyDungeonWindow& mine = Install(parent, Main::m_RubyDungeonWindow, "RubyDungeonWindow");
    Install(parent, Main::m_RubyDungeonResultWindow, "RubyDungeonResultWindow");
    server.On("getrubydungeoninfo", mine, &RubyDungeonWindow::RES_getrubydungeoninfo);
    server.On("rubydungeongibu", mine, &RubyDungeonWindow::RES_rubydungeongibu);
    server.On("startrubydungeon", mine, &RubyDungeonWindow::RES_StartRubyDungeon);
    server.On("rubydungeonclear", mine, &RubyDungeonWindow::RES_RubyDungeonClear);
}

}  // namespace crownlane
