/*
 * Checks the two wars between servers, the thrones and the board, from the map's countdown and
 * owners through registration and attack to the result. What they share is tested once through
 * War, a table of callbacks that hides their different slot and window types; the rest has tests
 * of its own. A test creates a Driver, calls LogIn, and then hands replies to the windows and
 * reads labels, tables and player data. Requests are looked up in the wiretap, which each look
 * empties, so the order of looks matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Wiretap.h"
#include "wars/siege/Server5WinBattleInfoWindow.h"
#include "wars/siege/Server5WinBattleMapWindow.h"
#include "wars/siege/ServerBattleInfoWindow.h"
#include "wars/siege/ServerBattleMapWindow.h"
#include "wars/siege/ServerBattleResultWindow.h"

namespace crownlane {
namespace {

// Marks an owner as the player's own clan on the throne map, or as the player himself on the
// board.
constexpr Color kYellow{255, 255, 0};

// The parsed packet is dereferenced unchecked, so the text has to be a well-formed reply.
ReplyPacket Reply(const std::string& text) { return *ReplyPacket::Parse(text); }

/// Whether a request of that command went out since the last look.
bool Sent(Driver& driver, std::string_view command, std::string_view part = "") {
    // All waiting requests are taken, also when the first one already matches, so a second
    // question about the same moment would find nothing.
    for (const std::string& request : driver.GetWiretap().TakeRequests()) {
        // Both are plain substring searches; the empty default for part is found in every request.
        if (request.find(command) != std::string::npos && request.find(part) != std::string::npos) return true;
    }
    return false;
}

/// What the tests below ask of either war: its map, its detail window with a registered list, and its end.
struct War {
    // Printed with a failed check to tell which of the two wars it was.
    const char* m_Name;
    SiegeMapWindow* m_Map;
    std::function<void()> m_OpenFirst;
    std::function<void(const std::string&)> m_TakeDetail;
    /// A registered row of someone else whose boss has no hit points.
    std::string m_EmptyBossRow;
    // These two index the slot list directly, so the detail must have taken a reply with enough
    // rows first.
    std::function<std::string(size_t)> m_RowName;
    std::function<std::string(size_t)> m_RowPercent;
    std::function<Label&()> m_State;
    std::function<void(const std::string&)> m_TakeEnd;
    // Returns a copy, so a record read after one end is not altered by the next.
    std::function<AzitResultInfo()> m_Record;
    // Selects the war's own boss field of BattleManager; it is applied to an instance with the .*
    // operator.
    Heron* BattleManager::*m_Boss;
};

std::vector<War> BothWars() {
    // The callbacks hold references to windows reached through Main, so the table may be used only
    // while the test's Driver is alive.
    ServerBattleInfoWindow& thrones = *Main::m_ServerBattleInfoWindow;
    Server5WinBattleInfoWindow& board = *Main::m_Server5WinBattleInfoWindow;
    return {
        {"thrones", &*Main::m_ServerBattleMapWindow,
         [&thrones] { thrones.OpenWindow(*Main::m_GameTableManager->Find_SBT_Table(0)); },
         [&thrones](const std::string& rows) { thrones.RES_getazitinfo(Reply("getazitinfo?1&" + rows)); },
         "1`77`Empty`Who`1`0`1`5`0`0`4&", [&thrones](size_t i) { return thrones.m_SlotList[i].m_Node->Name(); },
         [&thrones](size_t i) { return thrones.m_SlotList[i].m_ConquerPercentLabel->Text(); },
         [&thrones]() -> Label& { return thrones.StateLabel(); },
         [&thrones](const std::string& reply) { thrones.RES_endazit(Reply(reply)); },
         [&thrones] { return thrones.m_AzitResultInfo; }, &BattleManager::m_ServerBattleBoss},
        {"board", &*Main::m_Server5WinBattleMapWindow,
         [&board] { board.OpenWindow(*Main::m_GameTableManager->Find_SFB_Table(0)); },
         [&board](const std::string& rows) { board.RES_getazitinfo(Reply("getazitinfo?1&" + rows)); },
         "1`77`Who`5`0`4&", [&board](size_t i) { return board.m_SlotList[i].m_Node->Name(); },
         [&board](size_t i) { return board.m_SlotList[i].m_ConquerPercentLabel->Text(); },
         [&board]() -> Label& { return board.StateLabel(); },
         [&board](const std::string& reply) { board.RES_endazit(Reply(reply)); },
         [&board] { return board.m_AzitResultInfo; }, &BattleManager::m_Server5WinBattleBoss},
    };
}

void LogIn(Driver& driver) {
    driver.Run("login\nwait 2");
    // Throws away the requests of the login so that later looks see just what the test causes.
    driver.GetWiretap().TakeRequests();
}

/// Opens a window whose request is then lost, so that it holds no connection.
void OpenQuietly(Driver& driver, const std::function<void()>& open) {
    // The loss has to be arranged before the window opens, as opening sends the request; the wait
    // then lets it run out before the wiretap is emptied.
    driver.Run("lose getazitinfo");
    open();
    driver.Run("wait 1");
    driver.GetWiretap().TakeRequests();
}

TEST(ServerWarWindows, BothCountdownsRunToTheStartAndNeverBelowZero) {
    Driver driver({.m_Veteran = true});
    LogIn(driver);
    const std::string underWay = ErrorList::GetErrorText(Text::SiegeUnderWay);
    for (const War& war : BothWars()) {
        war.m_Map->m_NextAzitBattleTime = 10000;
        war.m_Map->m_NextAzitBattleEndTime = 13600;
        // From 6275 to 10000 are 3725 seconds, which is 01:02:05. The start and the end second
        // both still count as under way, and from 13601 on the text stays at zero, even 25 hours
        // later.
        for (const auto& [now, text] : {std::pair<double, std::string>{6275, "01:02:05"},
                                        {10000, underWay},
                                        {13600, underWay},
                                        {13601, "00:00:00"},
                                        {90000 + 13600, "00:00:00"}}) {
            Main::m_ServerTime = now;
            war.m_Map->UpdateLeftBattleTimeLabel();
            // The map's update writes the state label of the detail window too, although that
            // window has not been opened here.
            EXPECT_EQ(war.m_State().Text(), text) << war.m_Name << " at " << now;
        }
    }
}

TEST(ServerWarWindows, BothListsPutABossOfNoHitPointsLast) {
    Driver driver({.m_Veteran = true});
    LogIn(driver);
    for (const War& war : BothWars()) {
        war.m_OpenFirst();
        war.m_TakeDetail("0`0`2026-12-29 20:00:00`2026-12-29 21:00:00`-1`-1``2`&" + war.m_EmptyBossRow);
        // A maximum of 0 allows no percentage, so the row gets the highest name and 0%, although
        // the reply gives the boss 5 hit points left.
        EXPECT_EQ(war.m_RowName(0), "99999") << war.m_Name;
        EXPECT_EQ(war.m_RowPercent(0), "0%") << war.m_Name;
    }
}

TEST(ServerWarWindows, BothEndsFallBackOnTheStartWhenTheBossNeverEnteredAndOpenTheResultPerRow) {
    Driver driver({.m_Veteran = true});
    LogIn(driver);
    for (const War& war : BothWars()) {
        BattleManager& battle = *Main::m_BattleManager;
        // Without a boss the local figures have to come from the start info: 5000 for both hit
        // point values, and the 120 points of the client's own count.
        battle.*war.m_Boss = nullptr;
        battle.SetServerStageStartInfo({.m_RaidBossMaxHP = 5000});
        battle.m_ClientStageStartInfo.m_TotalAttackValue = 120;
        // This accepted end exists to set the target to 2; the refused one after it brings no
        // target, so finding 2 below proves that it was kept.
        war.m_TakeEnd("endazit?1&`10.5`100`2`0`7&");
        // A refused end keeps the target of the last one and finds the boss whole.
        war.m_TakeEnd("endazit?3&");
        const AzitResultInfo local = war.m_Record();
        EXPECT_EQ(local.iLeftHP, 5000) << war.m_Name;
        EXPECT_EQ(local.iMaxHP, 5000) << war.m_Name;
        EXPECT_EQ(local.iAttackAzitIndex, 2) << war.m_Name;
        EXPECT_EQ(local.iAttackPoint, 120) << war.m_Name;

        // Kept as the server sends it: two rows, two results, the second one standing.
        war.m_TakeEnd("endazit?1&`1234.9`5000`1`0`300&`0`5000`1`0`400&");
        const AzitResultInfo last = war.m_Record();
        EXPECT_EQ(last.iLeftHP, 0) << war.m_Name;
        EXPECT_EQ(last.iAttackPoint, 400) << war.m_Name;
    }
    EXPECT_TRUE(Main::m_ServerBattleResultWindow->m_isVisible);
    EXPECT_TRUE(Main::m_Server5WinBattleResultWindow->m_isVisible);
    // Only the thrones tell the game server of an accepted end.
    EXPECT_TRUE(Sent(driver, "endserverbattle", "\"AttackPoint\":\"120\""));
}

TEST(Server5WinBattleResultWindow, ASquareTakenShowsTheTakersBuildingBeforeTheBoardKnowsIt) {
    Driver driver({.m_Veteran = true});
    LogIn(driver);
    // With no owner in the table, the player's server in the picture can come only from the
    // result, whose second-last field says that the square was taken.
    Main::m_GameTableManager->Find_SFB_Table(2)->m_OwnerServerIndex = -1;
    Main::m_BattleManager->SetServerStageStartInfo({.m_RaidBossMaxHP = 5000});
    Server5WinBattleInfoWindow& board = *Main::m_Server5WinBattleInfoWindow;
    const auto picture = [] { return Main::m_Server5WinBattleResultWindow->Find<Sprite>(12704).SpriteName(); };
    board.RES_endazit(Reply("endazit?1&`0`5000`2`1`400&"));
    EXPECT_EQ(picture(), Format("server{0}", Main::m_UserData->m_SelectedServerIndex));
    // The same square not taken: the picture goes by the table again, which names no owner.
    board.RES_endazit(Reply("endazit?1&`100`5000`2`0`400&"));
    EXPECT_EQ(picture(), "serverempty");
}

TEST(ServerBattleMapWindow, TableRowsNameTheHolderWithHisServerAndTheRewardWaitsForPeace) {
    Driver driver({.m_Veteran = true});
    LogIn(driver);
    ServerBattleMapWindow& map = *Main::m_ServerBattleMapWindow;
    Main::m_UserData->m_UserInfo.m_MyClanName = "Ours";
    // The header gives state 1 and battle 7; a row then gives throne, server index, clan index and
    // clan name, with -1 for a throne nobody holds.
    map.RES_getazittableinfo(
        Reply("getazittableinfo?1&1`7`2026-12-29 20:00:00`2026-12-29 21:00:00&0`2`15`Ours&1`-1`-1`&9`1`1`Far&"));
    EXPECT_EQ(map.m_AzitBattleUniqueIndex, 7);
    const ServerBattleTable& first = *Main::m_GameTableManager->Find_SBT_Table(0);
    EXPECT_EQ(first.m_OwnerServerIndex, 2);
    EXPECT_EQ(first.m_OwnerClanIndex, 15);
    const Label& owner = *map.m_AzitMapIcons[0].m_OwnerClanNameLabel;
    EXPECT_EQ(owner.Text(), "(" + CommonFuctions::GetServerName(2) + ") Ours");
    EXPECT_EQ(owner.GetColor(), kYellow);
    EXPECT_EQ(map.m_AzitMapIcons[1].m_OwnerClanNameLabel->Text(), "");

    // The state is still 1 from the reply, so the click is refused; once it is set to 0, the same
    // click sends the holder's server 2 and battle 7.
    map.m_AzitMapIcons[0].ClickServerRewardBtn();
    EXPECT_FALSE(Sent(driver, "getserverbattleserverreward")) << "refused during a battle";
    map.m_AzitBattleState = 0;
    map.m_AzitMapIcons[0].ClickServerRewardBtn();
    EXPECT_TRUE(
        Sent(driver, "getserverbattleserverreward", "\"OwnerServerIndex\":\"2\",\"AzitBattleUniqueIndex\":\"7\""));
}

TEST(ServerBattleInfoWindow, TheOwnEntryNeedsClanAndServerAndARegistrationPaysBesideTheNewList) {
    Driver driver({.m_Veteran = true});
    LogIn(driver);
    ServerBattleInfoWindow& detail = *Main::m_ServerBattleInfoWindow;
    UserData& user = *Main::m_UserData;
    user.m_UserInfo.m_MyClanIndex = 12;
    user.m_SelectedServerIndex = 0;
    OpenQuietly(driver, [&detail] { detail.OpenWindow(*Main::m_GameTableManager->Find_SBT_Table(1)); });
    // Another server's clan of our index: it sorts with ours, but is not our registration.
    detail.RES_getazitinfo(
        Reply("getazitinfo?1&1`0`2026-12-29 20:00:00`2026-12-29 "
              "21:00:00`-1`-1``2`Old&1`12`Twin`Her`3`0`8`900`1000`1`4&2`30`Theirs`You`5`0`9`100`1000`4`1&"));
    EXPECT_EQ(detail.m_SlotList[0].m_Node->Name(), "00000");
    EXPECT_EQ(detail.m_SlotList[1].m_Node->Name(), "09910");
    EXPECT_FALSE(detail.isExistReg());
    const std::string holder = "(" + CommonFuctions::GetServerName(-1) + ") ";
    EXPECT_EQ(detail.Find<Label>(11404).Text(), holder) << "kept: a throne without a holder";
    detail.RES_getazitinfo(
        Reply("getazitinfo?1&1`0`2026-12-29 20:00:00`2026-12-29 21:00:00`-1`-1``1`&1`12`Ours`Me`3`0`8`900`1000`1`0&"));
    EXPECT_TRUE(detail.isExistReg());

    ClanData& clan = user.m_MyClanData;
    clan.m_MasterUserID = clan.m_CoMasterUserID = "someone else";
    // More than enough rubies, so that the first refusal can be due only to the rank.
    user.m_JewelController.SetValue(1000);
    detail.ClickRegBtn();
    EXPECT_FALSE(Sent(driver, "regazitattack")) << "a plain member";
    // Being co-master is enough to register; the master's id still names someone else.
    clan.m_CoMasterUserID = user.m_UserInfo.m_ID;
    user.m_JewelController.SetValue(299);
    detail.ClickRegBtn();
    EXPECT_FALSE(Sent(driver, "regazitattack")) << "299 rubies";
    // Exactly 300 rubies pass, and 299 did not.
    user.m_JewelController.SetValue(300);
    // The request is left unanswered because the test delivers the accepting reply itself further
    // down.
    driver.Run("lose regazitattack");
    detail.ClickRegBtn();
    EXPECT_TRUE(Sent(driver, "regazitattack", "\"AttackAzitIndex\":\"1\",\"ClanIndex\":\"12\""));

    driver.Run("wait 1");
    detail.RES_regazitattack(Reply("regazitattack?1&"));
    // Taken once and searched twice, since two calls of Sent would find the second command gone.
    const std::vector<std::string> both = driver.GetWiretap().TakeRequests();
    const auto has = [&both](std::string_view command) {
        return std::ranges::any_of(both, [command](const std::string& r) { return r.find(command) != r.npos; });
    };
    EXPECT_TRUE(has("comsumeserverbattleregruby") && has("getazitinfo")) << "the fee and the new list at once";
}

TEST(Server5WinBattleMapWindow, TheBoardMarksTheHolderByNameAndTheRegisteredSquare) {
    Driver driver({.m_Veteran = true});
    LogIn(driver);
    Server5WinBattleMapWindow& map = *Main::m_Server5WinBattleMapWindow;
    UserData& user = *Main::m_UserData;
    user.m_UserInfo.m_NickName = "Me";
    user.m_SelectedServerIndex = 1;
    map.OpenWindow();
    driver.Run("wait 1");
    driver.GetWiretap().TakeRequests();
    map.RES_getazittableinfo(
        Reply("getazittableinfo?1&0`4`2026-12-29 20:00:00`2026-12-29 "
              "21:00:00`3`4`5&0`1`40`Me&1`-1`-1`&2`4`41`Me&5`3`9`Other&99`2`2`Far&"));
    EXPECT_EQ(map.m_LastWinServerIndex, 3);
    EXPECT_EQ(user.m_MyClanData.m_CurRegAttackServer5WinAzitIndex, 5);
    const Server5WinBattleIcon& mine = map.m_AzitMapIcons[0];
    EXPECT_EQ(mine.m_ServerLabel->Text(), "(" + CommonFuctions::GetServerName(1) + ")");
    EXPECT_EQ(mine.m_OwnerNameLabel->GetColor(), kYellow) << "the holder's column carries his nickname";
    // Me holds square 2 as well, but on server 4 while the player is on server 1, so the nickname
    // alone does not make it his.
    EXPECT_NE(map.m_AzitMapIcons[2].m_OwnerNameLabel->GetColor(), kYellow) << "the same nickname on another server";
    EXPECT_EQ(map.m_AzitMapIcons[1].m_ServerLabel->Text(), "");
    EXPECT_EQ(map.m_AzitMapIcons[1].m_BuildingSprite->SpriteName(), "serverempty");
    EXPECT_EQ(map.m_AzitMapIcons[5].m_BuildingSprite->SpriteName(), "server3");
    // The balloon stands on square 5 although server 3 already holds it; the registration decides.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(map.m_AzitMapIcons[i].m_BallonTipRoot->IsActive(), i == 5) << i;
    EXPECT_EQ(map.Find<Label>(12605).Text(), FormatText(Text::LastWinner, CommonFuctions::GetServerName(3)));

    map.m_AzitBattleState = 1;
    map.ClickServerRewardBtn();
    EXPECT_FALSE(Sent(driver, "getserver5winbattleserverreward"));
    map.m_AzitBattleState = 0;
    map.ClickServerRewardBtn();
    // The reward is asked for the last winning server 3 from the header, together with the current
    // battle 4.
    EXPECT_TRUE(
        Sent(driver, "getserver5winbattleserverreward", "\"OwnerServerIndex\":\"3\",\"AzitBattleUniqueIndex\":\"4\""));
}

TEST(Server5WinBattleInfoWindow, OnlyTheOwnEntryOfOnesServerMayAttackAndTheEndGoesWithoutTheUserId) {
    Driver driver({.m_Veteran = true});
    LogIn(driver);
    Server5WinBattleInfoWindow& detail = *Main::m_Server5WinBattleInfoWindow;
    UserData& user = *Main::m_UserData;
    // This code is what the rows and the start request carry as the user index.
    user.m_UserInfo.m_RecomCode = 40;
    user.m_SelectedServerIndex = 1;
    OpenQuietly(driver, [&detail] { detail.OpenWindow(*Main::m_GameTableManager->Find_SFB_Table(3)); });
    detail.RES_getazitinfo(
        Reply("getazitinfo?1&3`1`2026-12-29 20:00:00`2026-12-29 21:00:00`-1`-1``1`&1`40`Namesake`500`1000`2&"));
    detail.ClickAttackBtn();
    EXPECT_FALSE(Sent(driver, "startazit")) << "the same index on another server";
    detail.RES_getazitinfo(
        Reply("getazitinfo?1&3`1`2026-12-29 20:00:00`2026-12-29 21:00:00`-1`-1``1`&1`40`Me`500`1000`1&"));
    EXPECT_EQ(detail.m_SlotList[0].m_Node->Name(), "00000");
    // Losing the start keeps the battle from opening, so that the end can be requested directly
    // below.
    driver.Run("lose startazit");
    detail.ClickAttackBtn();
    EXPECT_TRUE(Sent(driver, "startazit", "\"AttackAzitIndex\":\"3\",\"UserIndex\":\"40\",\"ServerIndex\":\"1\""));

    driver.Run("wait 1");
    Main::m_BattleManager->m_Server5WinBattleBoss = nullptr;
    // With no boss present, the request reports the start's 8000 as the boss's current hit points.
    Main::m_BattleManager->SetServerStageStartInfo({.m_RaidBossMaxHP = 8000});
    detail.Start(detail.REQ_endazit());
    const std::vector<std::string> sent = driver.GetWiretap().TakeRequests();
    // Asserted because back() on an empty vector is undefined.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().find("\"UserID\":"), std::string::npos) << sent.back();
    EXPECT_NE(sent.back().find("\"CurBossHP\":\"8000\""), std::string::npos) << sent.back();
}

}  // namespace
}  // namespace crownlane
