/*
 * Checks the lobby of a running game: free tickets and their floating text, the player's avatar
 * and the other walkers, talks and tips. The tests move time and taps through the driver's script,
 * or hand reports and talk lines straight to the managers, then read the scene's nodes. Where
 * something has to move or be drawn anew, a frame or a wait comes between the action and the look
 * at it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "battle/stage/Stage.h"
#include "engine/draw/DrawList.h"
#include "engine/figure/Figure.h"
#include "engine/inspect/Inspect.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "lobby/party/LobbyCharSlot.h"
#include "lobby/party/LobbyCostumInfo.h"
#include "lobby/town/LobbyCharManager.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "shop/TalkWindowManager.h"
#include "shop/TipWindow.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/LobbyRules.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

struct VeteranLobby : testing::Test {
    VeteranLobby() { m_Driver.Run("login"); }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(VeteranLobby, FreeTicketsGoOnAfterALostReply) {
    const ValueController& tickets = Main::m_UserData->m_RaidTicketController;
    const auto before = tickets.GetValue();
    // The answer to the first request is lost, yet one ticket arrives, not two, and the countdown
    // at 04:5* shows that the next five minutes are running.
    m_Driver.Run("lose gettimeticket\nskip 300\nwait 4\nexpect 6196 04:5*");
    EXPECT_EQ(tickets.GetValue(), before + 1);
}

/// Whether the floating text of that message is drawn and no opaque window hides it.
bool IsSeen(Driver& driver, const std::string& message) {
    const DrawList drawn(driver.GetScene());
    // Starting at the first uncovered item leaves out whatever a covering window was drawn over,
    // even if its text is still in the scene.
    for (size_t item = drawn.FirstUncovered(); item < drawn.Items().size(); ++item) {
        const auto* label = dynamic_cast<const Label*>(drawn.Items()[item].m_Widget);
        if (label && label->Text() == message) return true;
    }
    return false;
}

TEST_F(VeteranLobby, TheFreeTicketsTextRisesOverTheLobbyButUnderAWindowThatCoversIt) {
    const std::string gained = FormatText(Text::GainedTickets, 1);
    m_Driver.Run("wait 2\nskip 300\nwait 2");
    EXPECT_TRUE(IsSeen(m_Driver, gained));
    m_Driver.Run("wait 4\ntap 6113\ntap 15324\nuntil 16298");
    const ValueController& tickets = Main::m_UserData->m_RaidTicketController;
    const auto before = tickets.GetValue();
    m_Driver.Run("skip 300\nwait 2");
    // Had no ticket come, an unseen text would prove nothing.
    ASSERT_EQ(tickets.GetValue(), before + 1);
    EXPECT_FALSE(IsSeen(m_Driver, gained)) << "the world boss covers the lobby, and its header";
}

TEST_F(VeteranLobby, TheShortcutNeverEntersAsAnEliteBoss) {
    Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex = 3;
    // The flag is raised beforehand, so the shortcut has to clear it, not just leave it alone.
    Main::m_Stage->SetEliteDungeon(true);
    m_Driver.Run("tap 6183");
    EXPECT_FALSE(Main::m_Stage->m_isEliteDungeon);
}

TEST_F(VeteranLobby, OthersWalkToTheirReportsAndAnUnknownHeroOrABadRowHarmsNobody) {
    LobbyCharManager& town = *Main::m_LobbyCharManager;
    const auto report = [&](const std::string& rows) { town.RES_reportmypos({"reportmypos", "1", rows}); };
    const auto inUse = [&] { return std::ranges::count(town.m_OtherCharList, true, &LobbyCharSlot2::m_isUse); };
    const size_t pool = town.m_OtherCharList.size();

    // Ann's hero 99999 is unknown, so she gets a figure with an empty name; the second row is too
    // short and takes no slot.
    report("1`Ann`100`0`99999``0`-1``-1``5&2`Short&");
    EXPECT_EQ(inUse(), 1);
    EXPECT_EQ(town.m_OtherCharList.size(), pool);
    Node& ann = town.m_OtherCharList.front()->GetNode();
    EXPECT_EQ(ann.FindBelow<Figure>()->Name(), "");

    report("1`Ann`200`-30`0`Hello`0`-1``-1``5&");
    m_Driver.Frame();
    // She stood at (100, 0), so one frame brings her 10 nearer on both axes instead of putting her
    // at (200, -30).
    EXPECT_EQ(ann.Position(), Vec2(110, -10));
    EXPECT_TRUE(ann.Find("Talk")->IsShown());
    EXPECT_EQ(ann.FindBelow<Figure>()->State(), "run");
    report("");
    EXPECT_EQ(inUse(), 0);
}

TEST_F(VeteranLobby, TheAvatarSlidesAlongTheTownsBorder) {
    Node& me = Main::m_LobbyCharManager->m_MyLobbyChar->GetNode();
    me.SetPosition({0, 30});
    // The drag asks for a move to the right and one past the border at y 30; only the first is
    // granted.
    m_Driver.Run("drag 31305 60 -60");
    EXPECT_GT(me.Position().x, 0);
    EXPECT_EQ(me.Position().y, 30);
}

TEST_F(VeteranLobby, PlayersWhoArriveTogetherStandApart) {
    const int own = Main::m_UserData->m_UserInfo.m_RecomCode;
    EXPECT_EQ(Main::m_LobbyCharManager->m_MyLobbyChar->GetNode().Position(), TownArrivalSpot(own));
    // A name plate is about as wide as ten letters; the next few players to come must not stand under it.
    for (int next = 1; next < 7; ++next) {
        const Vec2 mine = TownArrivalSpot(own);
        const Vec2 theirs = TownArrivalSpot(own + next);
        EXPECT_TRUE(std::abs(mine.x - theirs.x) >= 90 || mine.y != theirs.y) << next;
        EXPECT_LE(std::abs(theirs.x), kTownHalfWidth);
        EXPECT_TRUE(theirs.y >= kTownFront && theirs.y <= kTownBack);
    }
}

TEST_F(VeteranLobby, AWalkersNameIsNotShownWhereThePanelOfRecordsWouldCutIt) {
    LobbyCharManager& town = *Main::m_LobbyCharManager;
    const Vec2 mine = town.m_MyLobbyChar->GetNode().Position();
    const Rect records = ScreenRect(m_Driver.Shown("6100/4/3")).value();
    int cut = 0;
    for (float x = mine.x - 700; x <= mine.x + 700; x += 50) {
        town.RES_reportmypos({"reportmypos", "1", Format("1`Ann`{0}`{1}`0``0`-1``-1``5&", x, kTownBack)});
        // The report alone would let the walker walk there, so she is put in place; the frame then
        // brings her name's opacity up to date.
        town.m_OtherCharList.front()->PlaceAt({x, kTownBack});
        m_Driver.Frame();
        Node& name = *town.m_OtherCharList.front()->GetNode().Find("NickName");
        const bool under = !ScreenRect(name).value().Intersection(records).IsEmpty();
        cut += under ? 1 : 0;
        EXPECT_EQ(name.Opacity(), under ? 0 : 1) << x;
    }
    EXPECT_GT(cut, 0) << "a walker at the back of the town passes under the panel";
}

TEST_F(VeteranLobby, OneWhoSpeaksTwiceSaysBothLines) {
    LobbyPrincessCostumInfo& princess = *Main::m_LobbyWindowManager->m_LobbyPrincessCostumInfo;
    princess.CloseWindow();
    princess.SetTalk("first", 0);
    // The second line waits 0.5 seconds: at 0.2 the first is still up, at 0.7 the second has
    // replaced it.
    princess.SetTalk("second", 0.5f);
    m_Driver.Run("wait 0.2\nexpect 6155/Talk first\nwait 0.5\nexpect 6155/Talk second");
}

TEST_F(VeteranLobby, AnEmptyTalkEndsAtOnceAndLeavesNothingOnScreen) {
    Main::m_UserData->iGetDayRewardArrayIndex = 0;
    Main::m_TalkWindowManager->OpenWindow(TalkType::FirstLobbyTalk, {});
    m_Driver.Run("gone 4700 0\nuntil 4100 1");
}

TEST_F(VeteranLobby, ATalksSecondAnimationReplacesItsFirstAndGoesWithIt) {
    const auto& kinds = *Main::m_GameTableManager;
    const std::string first = kinds.Find_CHT_Table(0)->m_ModelName;
    const std::string second = kinds.Find_CHT_Table(1)->m_ModelName;
    TalkWindowManager& talk = *Main::m_TalkWindowManager;
    // Kinds 0 and 1 need different model names, or the two looks at the stand would contradict
    // each other. The tap moves on to the second load; the end of the talk empties the stand.
    talk.OpenWindow(TalkType::Tutorial, {"loadanifile=" + first, "speech=One", "loadanifile=" + second, "speech=Two"});
    Node& stand = talk.FindNode(4705);
    m_Driver.Run("tap 4704");
    EXPECT_FALSE(stand.Find(first));
    EXPECT_TRUE(stand.Find(second));
    m_Driver.Run("talk");
    EXPECT_TRUE(stand.Children().empty());
}

TEST(Tips, EachFitsItsWindowInEveryLanguageAndSize) {
    for (const char* language : {"ko", "en", "ja"}) {
        for (const Pixels size : {Pixels{1280, 720}, Pixels{1024, 768}}) {
            Driver driver({.m_Language = language, .m_Size = size});
            // StageList has to be the last value and the values free of gaps, or a tip would go
            // unchecked or an unknown one be opened.
            for (int tip = 0; tip <= static_cast<int>(TipType::StageList); ++tip) {
                Main::m_TipWindow->OpenWindow(static_cast<TipType>(tip));
                // The text numbers go up by 2: tip 0 expects 521, tip 3 expects 527.
                driver.Run(Format("wait 1\nexpect 1602 @{0}\ncheck\ntap 1603", 521 + 2 * tip));
            }
        }
    }
}

}  // namespace
}  // namespace crownlane
