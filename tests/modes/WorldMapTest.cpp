/*
 * Opens the world map and its stage lists at chosen points of progress and checks what is marked,
 * locked or offered. The helpers write the highest cleared stage into the user data before they
 * open a window, then talk through a tutorial if one appears. Widget numbers run in step with
 * tabs, areas and stages, so a test reaches one by adding its index to the first number.
 */
#include <gtest/gtest.h>

#include "battle/stage/Stage.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "modes/map/StageListWindow.h"
#include "modes/map/WorldMapWindow.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

constexpr int kFirstTabId = 1580;
constexpr int kFirstIconId = 9220;

class WorldMapTest : public testing::Test {
protected:
    WorldMapTest() { m_Driver.Run("login"); }

    // Takes a stage index counted from 0, with -1 for a player who has cleared nothing.
    WorldMapWindow& OpenMap(int highestCleared) {
        Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex = highestCleared;
        Main::m_WorldMapWindow->OpenWindow();
        PassTutorial();
        return *Main::m_WorldMapWindow;
    }

    void OpenArea(int area) {
        Main::m_StageListWindow->OpenWindow(Main::m_GameTableManager->Find_WMT_Table(area));
        PassTutorial();
    }

    void PassTutorial() {
        // A talk that the new window sets off may need some frames to open, so the client settles
        // before it is asked for.
        m_Driver.Settle();
        if (Main::m_TalkWindowManager.IsOpen()) m_Driver.Run("talk");
    }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(WorldMapTest, ProgressChoosesTheTabAndMarksTheAreas) {
    struct Case {
        int m_Cleared, m_Tab, m_PassedAreas, m_OpenAreas;
    };
    // With 10 stages to an area and 14 areas to a tab, 138 leaves the last stage of area 13 open:
    // 13 areas are passed and 14 open. Clearing 139 passes the 14th and opens area 14 on tab 1.
    // After 699 no area is left to open, so both counts stay at 70 and the tab at 4.
    for (const Case& expected :
         {Case{-1, 0, 0, 1}, {138, 0, 13, 14}, {139, 1, 14, 15}, {279, 2, 28, 29}, {699, 4, 70, 70}}) {
        SCOPED_TRACE(expected.m_Cleared);
        const WorldMapWindow& map = OpenMap(expected.m_Cleared);
        for (int tab = 0; tab < WorldMapWindow::kDifficultyCount; ++tab) {
            EXPECT_EQ(map.Find<Toggle>(kFirstTabId + tab).IsOn(), tab == expected.m_Tab);
            EXPECT_EQ(map.Find<Toggle>(kFirstTabId + tab).IsEnabled(), tab <= expected.m_Tab);
        }
        for (int area = 0; area < kAreaCount; ++area) {
            Node& icon = map.FindNode(kFirstIconId + area);
            EXPECT_EQ(icon.Find("Passed")->IsActive(), area < expected.m_PassedAreas) << area;
            EXPECT_EQ(icon.Find("Lock")->IsActive(), area >= expected.m_OpenAreas) << area;
        }
    }
}

TEST_F(WorldMapTest, TheOpeningGlideEndsAndTheMapFollowsADragAndAZoom) {
    OpenMap(0);
    // The map still glides just after opening. Without the wait, the position noted below would
    // shift by more than the drag.
    m_Driver.Play(2);
    const Node& icon = m_Driver.Shown("9227");
    const Vec2 before = icon.WorldPosition();
    m_Driver.Run("drag 9227 -200 0\nwait 1");
    EXPECT_NEAR(icon.WorldPosition().x, before.x - 200, 20);
    EXPECT_FALSE(Main::m_StageListWindow->m_isVisible) << "a drag is no tap";

    const Node& neighbour = m_Driver.Shown("9226");
    const Vec2 under = icon.WorldPosition();
    // The gap may be negative, depending on which side the neighbour lies. Dividing by it below
    // cancels the sign.
    const float gap = neighbour.WorldPosition().x - under.x;
    m_Driver.Run("zoom 9227 4");
    // The zoom keeps the point under the pointer in place while its surroundings move apart.
    EXPECT_NEAR(icon.WorldPosition().x, under.x, 5);
    EXPECT_GT((neighbour.WorldPosition().x - under.x) / gap, 1.5f);
}

TEST_F(WorldMapTest, OnlyReachedStagesOpenAndTheEliteBossWaitsForTheTenth) {
    OpenMap(2);
    OpenArea(0);
    // Stages 0 to 2 are cleared, so 9310 + 2 bears the clear mark, 9310 + 3 is the next one to
    // play and 9310 + 4 must not react.
    EXPECT_TRUE(m_Driver.Shows("9312/ClearMark"));
    EXPECT_TRUE(m_Driver.Shows("9313/NewMark"));
    m_Driver.Run("tap 9314");
    EXPECT_FALSE(Main::m_DeckWindowManager.IsOpen());
    m_Driver.Run("tap 9308\nexpect 9310/StageName 1 - 1");

    // Index 8 is the ninth stage; clearing it reaches the tenth, and the elite boss is offered.
    // Index 7 falls one short, and in normal mode even a cleared tenth stage offers none.
    for (const auto& [elite, cleared, offered] : {std::tuple{false, 9, false}, {true, 7, false}, {true, 8, true}}) {
        Main::m_Stage->SetEliteNormalDungeon(elite);
        OpenMap(cleared);
        OpenArea(0);
        EXPECT_EQ(m_Driver.Shows("9306"), offered) << cleared;
        m_Driver.Run("check");
    }
}

}  // namespace
}  // namespace crownlane
