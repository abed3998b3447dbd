#include <gtest/gtest.h>

#include "engine/inspect/Inspect.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "social/chat/ChatData.h"
#include "social/chat/RealtimeChatting_Window.h"
#include "tables/data/GameTableManager.h"
#include "tests/support/TestClient.h"
#include "tools/drive/Driver.h"
#include "wars/siege/AzitInfoWindow.h"
#include "wars/siege/AzitMapWindow.h"

namespace crownlane {
namespace {

TEST(AzitMapWindow, TheCountdownRunsToTheStartAndNeverBelowZero) {
    TestClient game;
    const std::string underWay = ErrorList::GetErrorText(Text::SiegeUnderWay);
    const struct {
        double m_Now;
        int m_Start, m_End;
        std::string m_Text;
    } cases[] = {
        {1000, 4725, 8000, "01:02:05"}, {4725, 4725, 8000, underWay}, {8000, 4725, 8000, underWay},
        {8001, 4725, 8000, "00:00:00"}, {1000, 0, 0, "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(SiegeCountdownText(c.m_Now, c.m_Start, c.m_End), c.m_Text) << c.m_Now;
}

TEST(AzitMapWindow, TheTableReplySetsOwnersAndTheBalloonMarksTheRegisteredHideout) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nwait 2");
    AzitMapWindow& map = *Main::m_AzitMapWindow;
    UserInfo& me = Main::m_UserData->m_UserInfo;
    me.m_MyClanIndex = 12;
    me.m_MyClanName = "Ours";
    const auto take = [&map](const std::string& rows) {
        map.RES_getazittableinfo(*ReplyPacket::Parse("getazittableinfo?1&" + rows));
    };

    // Battle 5 is registering; the clan registered for hideout 2 in it. Hideout 99 has no record and is skipped.
    take("0`5`2026-12-29 20:00:00`2026-12-29 21:00:00`5`2&0`12`Ours&1`-1`&2`-1`&99`3`Far&");
    EXPECT_EQ(map.m_AzitBattleState, 0);
    EXPECT_EQ(map.m_AzitBattleUniqueIndex, 5);
    EXPECT_EQ(map.m_NextAzitBattleEndTime - map.m_NextAzitBattleTime, 3600);
    const AzitTable* first = Main::m_GameTableManager->Find_AZT_Table(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_OwnerClanName, "Ours");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(map.m_AzitMapIcons[i].m_BallonTipRoot->IsActive(), i == 2) << i;
    EXPECT_EQ(map.m_AzitMapIcons[2].m_ClanStateLabel->Text(), ErrorList::GetErrorText(Text::AttackPlanned));

    // A player in no clan keeps the clan record's registration.
    me.m_MyClanIndex = kNoClan;
    take("1`6`2026-12-29 20:00:00`2026-12-29 21:00:00`6`4&");
    EXPECT_EQ(Main::m_UserData->m_MyClanData.m_CurRegAttackAzitIndex, 2);
    EXPECT_EQ(map.m_AzitBattleState, 1);
}

/// The veteran's clan is 12, and a hideout's detail lists it with two other clans.
AzitInfoWindow& OpenWithThreeRows(Driver& driver) {
    driver.Run("login\nwait 2");
    AzitInfoWindow& detail = *Main::m_AzitInfoWindow;
    Main::m_UserData->m_UserInfo.m_MyClanIndex = 12;
    detail.OpenWindow(*Main::m_GameTableManager->Find_AZT_Table(0));
    // The server's own reply comes first, and these rows replace it.
    driver.Run("wait 1");
    // Rows are drawn with the most hit points left first; by name our clan comes first whatever it has taken, and a
    // boss of no hit points last.
    detail.RES_getazitinfo(
        *ReplyPacket::Parse("getazitinfo?1&0`0`2026-12-29 20:00:00`2026-12-29 21:00:00`-1``3`&"
                            "12`Ours`Me`4`0`3`900`1000`1&30`Theirs`You`5`0`9`0`1000`4&"
                            "31`Empty`Who`1`0`1`5`0`0&"));
    return detail;
}

/// Whether the two nodes' boxes on the screen share any pixel.
bool Overlap(Node& one, Node& other) {
    return !ScreenRect(one).value().Intersection(ScreenRect(other).value()).IsEmpty();
}

TEST(AzitInfoWindow, RowsSortOwnClanFirstAndOnlyLeadersMayRegister) {
    Driver driver({.m_Veteran = true});
    AzitInfoWindow& detail = OpenWithThreeRows(driver);
    UserData& user = *Main::m_UserData;
    ASSERT_EQ(detail.m_SlotList.size(), 3u);
    std::vector<std::string> names;
    for (const AzitBattleRegClanListSlot& slot : detail.m_SlotList) names.push_back(slot.m_Node->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"00000", "99999", "09900"}));
    EXPECT_EQ(detail.m_SlotList[1].m_ConquerPercentLabel->Text(), "0%");

    // A plain member is refused before anything is sent.
    user.m_MyClanData.m_MasterUserID = user.m_MyClanData.m_CoMasterUserID = "someone else";
    detail.ClickRegBtn();
    EXPECT_NO_THROW(driver.Run("expect 7301 @168"));
}

TEST(AzitInfoWindow, NeitherTheChatTickerNorANoticeCoversTheStateOrARow) {
    Driver driver({.m_Veteran = true});
    AzitInfoWindow& detail = OpenWithThreeRows(driver);
    RealtimeChatting_Window& ticker = *Main::m_RealtimeChatting_Window;
    ticker.SetMessage(ChatData{.m_UserID = "100002", .m_Message = std::string(60, 'W')});
    ticker.OpenWindow();
    ShowText(Text::RegisterLeadersOnly);
    driver.Run("wait 1.5");
    Node& line = *FindNode(driver.GetScene(), "8851");
    Node* notice = nullptr;
    for (const auto& text : FindNode(driver.GetScene(), "7301")->Children()) {
        if (text->IsShown()) notice = text.get();
    }
    ASSERT_TRUE(notice);
    for (Node* covering : {&line, notice}) {
        EXPECT_FALSE(Overlap(*covering, detail.StateLabel().GetNode())) << covering->Path();
        for (const AzitBattleRegClanListSlot& row : detail.m_SlotList) {
            EXPECT_FALSE(Overlap(*covering, *row.m_Node)) << covering->Path() << " over " << row.m_Node->Name();
        }
    }
}

}  // namespace
}  // namespace crownlane
