/*
 * Runs the client against fake ports and checks its windows, message boxes, sounds, options and
 * small helpers. FrameTest acts as a player would, by clicking ids and pressing the back key, then
 * lets some time play and looks at what is shown or stored. The message boxes and options are
 * reached through the statics of Main. The tests after FrameTest need no running client or, for
 * damaged files, start a Game themselves.
 */
#include <gtest/gtest.h>

#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "frame/CommonFuctions.h"
#include "frame/FileIO.h"
#include "frame/MessageBoxManager.h"
#include "frame/OptionWindow.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "frame/XmlLoader.h"
#include "frame/gui/UI_IDManager.h"
#include "frame/gui/UI_MyPanelManager.h"
#include "net/ChangeNickName.h"
#include "net/UserData.h"
#include "tests/support/TestClient.h"

namespace crownlane {
namespace {

using enum GameMessageType;

constexpr int kYes = 1301;
constexpr int kNo = 1302;
constexpr int kOk = 1303;

class FrameTest : public testing::Test, public TestClient {
protected:
    void PressBack() {
        // The key is only queued here; the time played afterwards lets the scene handle it and the
        // windows react.
        GetScene().PushInput({.m_Kind = InputEvent::Kind::KeyDown, .m_Key = Key::Back});
        Play(0.2f);
    }
    Node& Load(std::string_view xml) { return GetScene().GetLayouts().LoadText(xml, GetScene().Root()); }
    // The result is used unchecked, so the id must belong to a node that exists, shown or not.
    static bool IsShown(int id) { return UI_IDManager::FindInID<Node>(id)->IsShown(); }

    // The base class TestClient is built before these members, so Main's pointers are set when
    // they are read.
    MessageBoxManager& m_Boxes = *Main::m_MessageBoxManager;
    OptionWindow& m_Options = *Main::m_OptionWindow;
};

TEST_F(FrameTest, BoxesShowOneAtATimeInOrderAndOnlyYesRunsTheAction) {
    std::string actions;
    m_Boxes.OnYes(LeaveClan, [&] { actions += 'L'; });
    m_Boxes.OnYes(BanChat, [&] { actions += 'B'; });
    m_Boxes.Add_Message(LeaveClan, "first box");
    m_Boxes.Add_Message(BanChat, "second box");
    m_Boxes.Add_Message(ExitApp, "third box");
    // A floating message does not wait in the queue and shows beside the first box.
    m_Boxes.Add_Message(NorMessage, "floating");
    Play(0.2f);
    EXPECT_TRUE(Shows("first box") && Shows("floating") && !Shows("second box") && !IsShown(kOk));
    Click(kYes);
    EXPECT_TRUE(Shows("second box"));
    // Refusing the second box leaves B out of the actions, but the queue still moves on to the
    // third.
    Click(kNo);
    EXPECT_TRUE(Shows("third box") && !IsShown(kYes) && !m_Ports.m_Quit);
    Click(kOk);
    EXPECT_EQ(actions, "L");
    EXPECT_TRUE(m_Ports.m_Quit);
}

TEST_F(FrameTest, ABoxWithAPriceActsOnlyWhenThePlayerHasTheRubies) {
    int removals = 0;
    m_Boxes.OnYes(RemoveSpecialWeapon, [&] { ++removals; });
    // The price is 2000. With 1999 nothing is removed and the player is told so; with 2000 the
    // action runs, so the count is 0 and then 1, which is rubies - 1999.
    for (const int rubies : {1999, 2000}) {
        Main::m_UserData->m_JewelController.SetValue(rubies);
        m_Boxes.Add_Message(RemoveSpecialWeapon, "?");
        Play(0.2f);
        Click(kYes);
        EXPECT_EQ(removals, rubies - 1999);
    }
    EXPECT_TRUE(Shows(ErrorList::GetErrorText(Text::NotEnoughRubies)));
}

TEST_F(FrameTest, TheBackKeyWalksDownTheWindowsToTheQuitBox) {
    // The order of opening matters: the back key must close the box first, then the nickname
    // window, then the options. With nothing left to close it asks whether to quit.
    m_Options.OpenWindow();
    Main::m_ChangeNickName->OpenWindow();
    m_Boxes.Add_Message(ExitApp, "closing");
    Play(0.2f);
    PressBack();
    // Backing out of the exit box only closes it and does not quit.
    EXPECT_TRUE(!m_Boxes.isShow && !m_Ports.m_Quit && Main::m_ChangeNickName->m_isVisible);
    PressBack();
    EXPECT_TRUE(!Main::m_ChangeNickName->m_isVisible && m_Options.m_isVisible);
    PressBack();
    EXPECT_FALSE(m_Options.m_isVisible || m_Boxes.isShow);
    PressBack();
    EXPECT_TRUE(Shows(ErrorList::GetErrorText(Text::ExitingGame)));
    // While an update is required the back key no longer closes the box, unlike in the first step.
    Main::m_MustUpdate = true;
    PressBack();
    EXPECT_TRUE(m_Boxes.isShow);
}

TEST_F(FrameTest, SquarishScreensGetBars) {
    // 1024 / 768 is 1.33 and gets the wide bar. 1080 / 720 is exactly 1.5 and still gets the
    // narrow one, while one pixel more in width gets none.
    const std::pair<Vec2, float> cases[] = {{{1024, 768}, 0.1f}, {{1080, 720}, 0.05f}, {{1081, 720}, 0}};
    for (const auto& [screen, bar] : cases) {
        GetScene().SetScreenSize(screen);
        Play(0.1f);
        EXPECT_EQ(Main::m_MainCamera->Viewport().m_Min.y, bar);
        EXPECT_EQ(Main::m_BattleCamera->Viewport(), Main::m_MainCamera->Viewport());
    }
}

TEST_F(FrameTest, TheBlurFollowsDrawingOrderAndNotTheOrderOfOpening) {
    auto& upper = *Load(R"(<panel order="2020" entry="XY" hidden="true"/>)").Get<UI_MyPanelManager>();
    auto& lower = *Load(R"(<panel order="2010" entry="Left" hidden="true"/>)").Get<UI_MyPanelManager>();
    upper.BringIn();
    lower.BringIn();
    // Bringing in a panel that is already in must not count twice, or the lower one would not come
    // back to the sharp layer once the upper is dismissed.
    lower.BringIn();
    EXPECT_TRUE(GetScene().GetRenderer().IsBlurred());
    EXPECT_EQ(upper.GetNode().GetLayer(), Layer::UI);
    EXPECT_EQ(lower.GetNode().GetLayer(), Layer::UI_Blur);
    upper.Dismiss();
    EXPECT_EQ(lower.GetNode().GetLayer(), Layer::UI);
}

TEST_F(FrameTest, EveryEntryEndsAtRestEvenInAPauseAndThePassingOnesCloseThemselves) {
    // Game time stands still, so an entry that ran on it would never arrive.
    GetScene().SetTimeScale(0);
    const auto entered = [this](std::string_view entry) -> Node& {
        Node& panel = Load(Format(R"(<panel entry="{0}" blur="false" x="7" y="9" hidden="true"/>)", entry));
        panel.Get<UI_MyPanelManager>()->BringIn();
        Play(3.5f);
        return panel;
    };
    for (const char* entry : {"DisableAlpha", "Alpha", "Left", "Right", "Top", "Bottom", "X", "Y", "XY", "XYInverse"}) {
        // Whatever the entry moved, scaled or faded must end exactly at the values of the layout:
        // position (7, 9), scale 1, fully opaque.
        const Node& panel = entered(entry);
        EXPECT_TRUE(panel.IsShown() && panel.Opacity() == 1 && panel.Scale() == Vec2(1)) << entry;
        EXPECT_EQ(panel.Position(), Vec2(7, 9)) << entry;
    }
    for (const char* entry : {"XYExplo", "LeftToRightCenterSlow", "RightToLeftCenterSlow"}) {
        EXPECT_FALSE(entered(entry).IsShown()) << entry;
    }
}

TEST_F(FrameTest, FloatingTextsStackAndAreReused) {
    const Node& root = *UI_IDManager::FindInID<Node>(7301);
    ShowText("one");
    ShowText("two");
    Play(2);
    // One child is there besides the two texts. The newer text sits at 60 and has pushed the older
    // one 40 higher.
    ASSERT_EQ(root.Children().size(), 3u);
    EXPECT_EQ(root.Children()[1]->Position().y, 100);
    EXPECT_EQ(root.Children()[2]->Position().y, 60);
    Play(1.6f);
    ShowText("three");
    // After 3.6 s the first two are over, so the third text takes one of their nodes and the count
    // stays at 3.
    EXPECT_EQ(root.Children().size(), 3u);
    EXPECT_TRUE(Shows("three") && !Shows("two"));
}

TEST_F(FrameTest, MusicStopsAndResumesWhenTheOptionsClose) {
    const auto switchMusic = [this] {
        m_Options.OpenWindow();
        Click(5310);
        m_Options.CloseWindow();
    };
    switchMusic();
    // The click turned the fifth element from 1 to 0.
    EXPECT_EQ(Main::m_FileIO->readStringFromFile("Option"), "0,1,1,1,0,1,1,1,0,1,0,1");
    PlaySound("Lobby");
    // The request is remembered while music is off and is played as soon as it is switched on
    // again.
    EXPECT_EQ(m_Ports.m_Music, "");
    switchMusic();
    EXPECT_EQ(m_Ports.m_Music, "Lobby");
}

TEST(LocalFiles, DamagedElementsKeepTheirDefaults) {
    FakePorts ports;
    // The files have to exist before the Game is made, as it takes its options from them.
    ASSERT_TRUE(ReplaceFile(ports.DataFolder() / "Option", "0,x,,7\r\n"));
    ASSERT_TRUE(ReplaceFile(ports.DataFolder() / "Language", "3\n"));
    const Settings settings;
    Game game(ports.AsPorts(), settings);
    game.GetScene().Step();
    // The 0 is kept, x and the empty element fall back to 1, and the 7 ends up as 0. The eight
    // elements that the file lacks have their defaults.
    EXPECT_EQ(Main::m_OptionWindow->GetOptionString(), "0,1,1,0,1,1,1,1,0,1,0,1");
    EXPECT_EQ(Main::m_UserData->m_SelectedLanguageIndex, kEnglish);
}

TEST(CommonFuctions, WorkedValues) {
    using namespace CommonFuctions;
    // The text is read as a time nine hours ahead of UTC, where 09:00:00 is second 0.
    EXPECT_EQ(strToTime("1970-01-01 08:59:59"), -1);
    EXPECT_EQ(LevelDiffColor(30, 19), (Color{5, 255, 5}));
    // Each level of difference takes 25 from two of the channels: three levels give 255 - 75 =
    // 180. Above, eleven levels count as ten, 255 - 250 = 5.
    EXPECT_EQ(LevelDiffColor(30, 33), (Color{255, 180, 180}));
    EXPECT_EQ(AnalyticsNearValue(6, 1), "5");

    const std::string list = ReadFile(ContentFolder() / "bad_words_names.txt").value();
    // The first word of the list is put between two letters, so it must be found inside a longer
    // name too.
    EXPECT_TRUE(isContainBadMentID("a" + list.substr(0, list.find('\n')) + "z"));
    EXPECT_FALSE(isContainBadMentID("") || isContainBadMent(""));
}

TEST(XmlLoader, ARecordSurvivesTheRoundTrip) {
    // The value holds characters that XML has to escape and others outside ASCII; both must come
    // back unchanged.
    const XmlLoader::Record record{{"Name", "<왕관> & co"}};
    EXPECT_EQ(XmlLoader::Deserialize(XmlLoader::Serialize("Hero", record)), record);
    EXPECT_FALSE(XmlLoader::Deserialize("<Hero"));
}

}  // namespace
}  // namespace crownlane
