/*
 * Logs a scripted client in, taps its way to the PvP chair list and checks what the chairs, the
 * own card and the cooldown label show. Open has to run first, since the tests look nodes up by id
 * under Main::m_PvPWindow. After that a test may feed a second reply or an elapsed time straight
 * into the window and read the nodes again.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "tools/drive/Driver.h"
#include "wars/pvp/PvPWindow.h"

namespace crownlane {
namespace {

/// Whether it and every node above it is active.
bool Showing(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (!at->IsActive()) return false;
    }
    return true;
}

/// A chair row of the list, held by a player of that id since the server's clock began.
std::string ChairRow(int chair, const std::string& userID) {
    return std::to_string(chair) + "`" + userID + "`Holder" + userID + "`500`-1,-1,-1,-1``0`0`-1`0``hello`0``0`0`0`1&";
}

struct PvPRun : testing::Test {
    PvPWindow& Open(const std::string& firstReply) {
        std::string script = "login\nwait 2\n";
        // The list reply is scripted ahead of the taps that bring the window up; an empty argument
        // scripts none.
        if (!firstReply.empty()) script += "reply getpvpchairlist getpvpchairlist?1&" + firstReply + "\n";
        m_Driver.Run(script + "tap 6113\ntap 15313\nuntil 3820\nwait 1.5");
        return *Main::m_PvPWindow;
    }
    bool Shows(int id, const char* path) { return Showing(*Main::m_PvPWindow->FindNode(id).Find(path)); }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(PvPRun, ARowOutsideTheNineChairsIsSkippedAndAChairWithoutAHolderOffersNoBattle) {
    // Chair n is node 3820 + n, so chair 0 lands on 3820, while 9 and -1 fall outside 3820 to
    // 3828.
    const PvPWindow& window = Open(ChairRow(0, "7") + ChairRow(9, "8") + ChairRow(-1, "9"));
    EXPECT_TRUE(Shows(3820, "Show/Battle"));
    for (int id = 3821; id <= 3828; ++id) {
        EXPECT_TRUE(Shows(id, "Hide")) << id;
        EXPECT_FALSE(Shows(id, "Show/Battle")) << id;
    }
    EXPECT_FALSE(window.m_FindMyID());
}

TEST_F(PvPRun, AHolderIsOfferedNoBattleAndOnlyHisOwnChairsPen) {
    Open("");
    PvPWindow& window = *Main::m_PvPWindow;
    const std::string& me = Main::m_UserData->m_UserInfo.m_ID;
    // Holding chair 2 withdraws the battle from all nine nodes, even from 3823, which player 5
    // holds.
    window.RES_getpvpchairlist(*ReplyPacket::Parse("getpvpchairlist?1&" + ChairRow(2, me) + ChairRow(3, "5")));
    EXPECT_TRUE(window.m_FindMyID());
    for (int id = 3820; id <= 3828; ++id) EXPECT_FALSE(Shows(id, "Show/Battle")) << id;
    EXPECT_TRUE(Shows(3822, "Show/Edit"));
    EXPECT_FALSE(Shows(3823, "Show/Edit"));
    EXPECT_FALSE(Shows(3803, "Show/Edit")) << "the own card has no chair";
}

TEST_F(PvPRun, TheCooldownCountsDownOnTheDeviceClockAndEndsAt1800Seconds) {
    PvPWindow& window = Open("");
    const auto label = [&window](double elapsed) {
        window.m_LastPvPElapsedTime = elapsed;
        window.m_fUpdateTime = 0;
        Main::m_PvPWindow->Update();
        return window.FindNode(3802).Get<Label>()->Text();
    };
    // The remainder is cut to whole seconds: 1800 - 0.01 leaves 29 : 59, and 1800 - 1799.5 leaves
    // half a second, shown as 00 : 00.
    EXPECT_EQ(label(0.01), "29 : 59");
    EXPECT_TRUE(Showing(window.FindNode(3804)));
    EXPECT_EQ(label(1799.5), "00 : 00");
    EXPECT_EQ(label(1800), ErrorList::GetErrorText(Text::ReadyToAttack));
    EXPECT_FALSE(Showing(window.FindNode(3804)));
}

}  // namespace
}  // namespace crownlane
