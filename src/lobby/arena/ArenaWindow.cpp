/*
 * Wires the hub's buttons to the windows of the battle modes. InitGUI binds the close button,
 * hands the door table to BindDoors, and then keeps pointers to the tab buttons for other code to
 * use. A new mode needs its enum value, a button with the matching id and a row in the table.
 */
#include "lobby/arena/ArenaWindow.h"

#include "engine/widgets/Button.h"
#include "frame/Main.h"
#include "frame/gui/Door.h"

namespace crownlane {

namespace {

constexpr int kCloseId = 15301;

using enum ArenaWindowOpenType;

// A mode's button opens its window once that window is installed.
constexpr Door kModeDoors[] = {
    {ArenaButtonId(DayDungeon), "ClickDayDungeonBtn", &Main::m_DayDungeonWindow},
    {ArenaButtonId(Raid), "ClickRaidBtn", &Main::m_DefenseTownWindow},
    {ArenaButtonId(LogBridge), "ClickLogbridge", &Main::m_LogbridgeWindow},
    {ArenaButtonId(PVP), "ClickPvPBtn", &Main::m_PvPWindow},
    {ArenaButtonId(InfinityDungeon), "ClickInfinityDungeonBtn", &Main::m_InfinityDungeonWindow},
    {ArenaButtonId(TestTower), "ClickTestTowerBtn", &Main::m_TestTowerWindow},
    {ArenaButtonId(PrivateAzit), "ClickPrivateAzitBtn", &Main::m_PrivateAzitMapWindow},
    {ArenaButtonId(Azit), "ClickAzitBtn", &Main::m_AzitMapWindow},
    {ArenaButtonId(GuildBoss), "ClickGuildBossBtn", &Main::m_GuildBossWindow},
    {ArenaButtonId(RubyDungeon), "ClickRubyDungeonBtn", &Main::m_RubyDungeonWindow},
    {ArenaButtonId(ServerBattle), "ClickServerBattleBtn", &Main::m_ServerBattleMapWindow},
    {ArenaButtonId(Server5WinBattle), "Click5WinServerBattleBtn", &Main::m_Server5WinBattleMapWindow},
    {ArenaButtonId(MaxDPSBattle), "ClickMaxDPSBattleBtn", &Main::m_MaxDPSBattleWindow},
    {ArenaButtonId(AvgDPSBattle), "ClickAvgDPSBattleBtn", &Main::m_AvgDPSBattleWindow},
    {ArenaButtonId(WorldBoss), "ClickWorldBossBtn", &Main::m_WorldBossWindow},
};

}  // namespace

void ArenaWindow::InitGUI() {
    Bind(kCloseId, [this] { CloseWindow(); });
    BindDoors(*this, kModeDoors);
    // The shift by one skips None. Index 0 is DayDungeon with id 15310, and index 13 is
    // AvgDPSBattle with id 15323, so the enum's order decides which button each index holds.
    for (int i = 0; i < kTabCount; ++i) {
        m_TabBtns[i] = &Find<Button>(ArenaButtonId(static_cast<ArenaWindowOpenType>(i + 1)));
    }
}

}  // namespace crownlane
