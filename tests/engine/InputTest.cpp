/*
 * Tests how presses, drags, wheel turns, keys and typed text reach the widgets. Each test loads a
 * layout from XML, sends input through the fixture's scene and reads back the state of the
 * widgets. The screen is 1280 by 720 and layouts are centred, so {640, 360} hits the middle of a
 * lone widget. Clicks are gathered as a string of button names, which shows their order and
 * number, and also that an input caused none.
 */
#include <gtest/gtest.h>

#include "engine/widgets/DragArea.h"
#include "engine/widgets/Joystick.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "tests/support/GuiScene.h"

namespace crownlane {
namespace {

struct InputTest : ::testing::Test, GuiScene {
    InputTest() {
        // Appends the name for a click on any button of the scene, so unnamed buttons are of no
        // use for checks on `m_Clicks`.
        m_Scene.GetInputRouter().OnAnyClick([this](Button& button) { m_Clicks += button.GetNode().Name(); });
    }

    void Press(Key key) { Send({.m_Kind = Kind::KeyDown, .m_Key = key}); }
    // `Kind::Composition` stands for text that an input method is still composing, `Kind::Text`
    // for finished text.
    void Type(std::string text, Kind kind = Kind::Text) { Send({.m_Kind = kind, .m_Text = std::move(text)}); }

    /// The names of the clicked buttons.
    std::string m_Clicks;
};

TEST_F(InputTest, TheTopMostTakesThePressAndAPopupCoversAllUnderIt) {
    Load(R"(<panel order="2"><button name="a" size="100"/><label caption="lets presses through"/></panel>)");
    Load(R"(<panel order="1"><button name="b" size="300"/></panel>)");
    // Both buttons are centred, so a tap at the middle of b lands on a, which lies in the higher
    // panel.
    Tap("b");
    EXPECT_EQ(m_Clicks, "a");

    // From here on nothing may click: a disabled button still keeps the press from b, a release
    // away from the button cancels it, and a popup that opens during a press takes the release,
    // even at scale 0.
    Get<Button>("a").SetEnabled(false);
    Tap("b");
    Get<Button>("a").SetEnabled(true);
    Down(Middle("a"));
    Move({0, 0});
    Up();
    Down(Middle("a"));
    Load(R"(<popup order="3" scale="0"/>)");
    Up();
    Tap("a");
    EXPECT_EQ(m_Clicks, "a");
}

TEST_F(InputTest, AClonesBindingsStayWithinTheCloneAndAHandlerMayDestroyItsButton) {
    struct Cell : Component {
        void Awake() override {
            Handle("Remove", [this] { GetNode().Destroy(); });
        }
    };
    Node& row = Load(R"(<row><stack id="1"><button size="100"/></stack></row>)");
    At("1").Add<Cell>();
    // The binding names a node within the copied branch, so the clone's button must call the
    // clone's own `Cell`. Were it still bound to the original, the tap would destroy node 1
    // instead of node 2.
    Get<Button>("1/1").Bind(At("1"), "Remove");
    At("1").Clone(row).SetId(2);
    Tap("2/1");
    EXPECT_EQ(FindNode(m_Scene, "2"), nullptr);
    EXPECT_NE(FindNode(m_Scene, "1"), nullptr);
}

TEST_F(InputTest, ADragInAScrollViewCancelsThePressFlingsAndStopsAtTheEnd) {
    Load(R"(<scroll id="1" size="300"><button name="a" size="300"/><button name="b" size="300"/></scroll>)");
    const ScrollView& view = Get<ScrollView>("1");
    Down({640, 360});
    // Five pixels are still a tap, while the hundred below make a drag, which drops the press.
    Move({640, 355});
    Up();
    EXPECT_EQ(m_Clicks, "a");

    Down({640, 360});
    Move({640, 260});
    EXPECT_EQ(view.Offset(), Vec2(0, 100));
    EXPECT_FALSE(Get<Button>("a").IsPressed());
    Up();
    // The fling runs on to the end: 600 of content in a view of 300 leaves an offset of 300 at
    // most.
    Play(2);
    EXPECT_EQ(view.Offset(), Vec2(0, 300));
    EXPECT_EQ(m_Clicks, "a");

    EXPECT_EQ(AimAt(At("a")).m_Obstacle, "scrolled out");
    Send({Kind::Wheel, {640, 360}, 1});
    EXPECT_LT(view.Offset().y, 300);
    ScrollIntoView(At("a"));
    EXPECT_EQ(view.Offset(), Vec2(0));
}

TEST_F(InputTest, TheLoadingPanelEndsNoDragAndHandsOnAHeldPress) {
    Load(R"(<dragarea id="1" size="fill"><button name="a" size="100"/></dragarea>)");
    Node& loading = Load(R"(<panel order="9" modal="true" handsOnPress="true" hidden="true"/>)");
    Vec2 dragged(0);
    Get<DragArea>("1").OnDrag([&](Vec2 delta) { dragged += delta; });
    Down({640, 360});
    Move({660, 360});
    loading.SetActive(true);
    // The panel now covers the area, but the drag under way still gets its movement. Upward counts
    // as positive, so 360 to 330 adds 30.
    Move({660, 330});
    Up();
    EXPECT_EQ(dragged, Vec2(20, 30));

    Tap("a");
    EXPECT_EQ(m_Clicks, "");
    // This press begins on the panel and passes to the button when the panel goes, so the release
    // clicks it.
    Down(Middle("a"));
    loading.SetActive(false);
    Up();
    EXPECT_EQ(m_Clicks, "a");
}

TEST_F(InputTest, OneToggleOfAGroupIsOnAndCodeFiresNoClick) {
    Load(R"(<panel flow="row"><toggle name="a" style="radio" group="g" on="true"/>
            <toggle name="b" style="radio" group="g"/><toggle name="c" style="check"/></panel>)");
    Load(R"(<panel><toggle name="elsewhere" group="g" on="true"/></panel>)");
    // A second tap leaves the radio toggle b on but turns the check toggle c off again. The toggle
    // in the other panel stays on although its group has the same name.
    for (const char* name : {"b", "b", "c", "c"}) Tap(name);
    EXPECT_FALSE(Get<Toggle>("a").IsOn());
    EXPECT_TRUE(At("b/On").IsShown());
    EXPECT_FALSE(Get<Toggle>("c").IsOn());
    EXPECT_TRUE(Get<Toggle>("elsewhere").IsOn());

    Get<Toggle>("a").SetOn(true);
    EXPECT_FALSE(Get<Toggle>("b").IsOn());
    // Four taps give four clicks, and `SetOn` added none.
    EXPECT_EQ(m_Clicks, "bbcc");
}

TEST_F(InputTest, ASliderReachesAndReadsBackEveryCount) {
    Slider& slider = *Load(R"(<slider id="1"/>)").Get<Slider>();
    for (const int steps : {1, 2, 7, 9'999'991, 2'000'000'000}) {
        slider.SetSteps(steps);
        for (const int count : {1, std::min(2, steps), steps / 3 + 1, std::max(1, steps - 1), steps}) {
            slider.SetCount(count);
            // The count has to survive the way through the slider's value and back. With
            // 2,000,000,000 steps, neighbouring counts lie so close together that a float could
            // not tell them apart.
            slider.SetValue(slider.Value());
            EXPECT_EQ(slider.Count(), count) << steps;
        }
    }
    Down(Middle("1"));
    // Far beyond the left end the count stops at 1, not 0.
    Move({0, 0});
    EXPECT_EQ(slider.Count(), 1);
    Move({1280, 0});
    Up();
    Send({Kind::Wheel, Middle("1"), -1});
    EXPECT_EQ(slider.Count(), slider.Steps() - 1);
}

TEST_F(InputTest, TextEntryComposesEditsByCharacterAndKeepsItsLimit) {
    Node& form = Load(R"(<column width="400"><input id="1" limit="5"/><button name="ok" size="100"/></column>)");
    TextInput& input = Get<TextInput>("1");
    int submitted = 0;
    input.OnSubmit([&] { ++submitted; });
    Tap("1");
    EXPECT_TRUE(Pixels("1").Contains(m_Ports.m_Caret.value().Centre()));

    Type("요", Kind::Composition);
    // Enter belongs to the composition here and must not submit, which is why one submission is
    // expected from two presses.
    Press(Key::Enter);
    Type("용사");
    Press(Key::Left);
    // Takes away the whole of 용, which is three bytes in UTF-8, and leaves 사 behind the caret.
    Press(Key::Backspace);
    // Split in two because the c, d, e and f would otherwise count as further digits of the hex
    // escape. The paste loses its line break, its invalid byte becomes U+FFFD, and only four
    // characters fit beside 사 under the limit of 5.
    m_Ports.m_Clipboard =
        "a\nb\xff"
        "cdef";
    Press(Key::Paste);
    Press(Key::Enter);
    EXPECT_EQ(input.Text(), "ab\uFFFDc사");
    EXPECT_EQ(submitted, 1);

    input.SetText("");
    // Leaving the input by a tap elsewhere keeps the text that was still being composed.
    Type("길", Kind::Composition);
    Tap("ok");
    EXPECT_EQ(input.Text(), "길");
    EXPECT_FALSE(m_Ports.m_Caret);

    input.SetLimit(0);
    Tap("1");
    // Far wider than the box, so the text has to scroll for the caret to stay inside.
    Type(std::string(200, 'x'));
    EXPECT_TRUE(Pixels("1").Contains(m_Ports.m_Caret.value().Centre()));
    // An input destroyed during entry must withdraw its caret too.
    form.Destroy();
    Frames(1);
    EXPECT_FALSE(m_Ports.m_Caret);
}

TEST_F(InputTest, AButtonLiveWhileItsInputIsFilledFollowsTypingAndTextSetByCode) {
    Load(R"(<column width="400"><input id="1"/><button name="send" size="100"/></column>)");
    TextInput& input = Get<TextInput>("1");
    Button& send = Get<Button>("send");
    // Takes effect at once: the input is empty, so the button goes dead before anything is typed.
    input.EnableWhileFilled(send);
    EXPECT_FALSE(send.IsEnabled());
    Tap("1");
    Type("hello");
    EXPECT_TRUE(send.IsEnabled());
    // A sent line empties the input from code.
    input.SetText("");
    EXPECT_FALSE(send.IsEnabled());
    input.SetText("again");
    EXPECT_TRUE(send.IsEnabled());
}

TEST_F(InputTest, ARecyclingListShowsAnyRowWithAFewCells) {
    Load(R"(<list id="1" size="300" cell="100" lanes="2"><label size="fill"/></list>)");
    RecyclingList& list = Get<RecyclingList>("1");
    list.OnFill([](Node& cell, int index) { cell.Get<Label>()->SetText(std::to_string(index)); });
    list.SetCount(10'000);
    list.ScrollTo(5000);
    Frames(1);
    Send({Kind::Wheel, {640, 360}, -2});
    // The wheel stops partway through a row, so four rows of two show in a height of three: the
    // first and the last are cut off.
    EXPECT_EQ(ShownText(At("1")), "5002 5003 5004 5005 5006 5007 5008 5009");
    // Two lanes share the width of 300, so the second starts at 490 + 150.
    EXPECT_EQ(Pixels("1/4").m_Min, Vec2(640, 230));
    EXPECT_LE(At("1").Children().size(), 9u);

    // The list was scrolled far beyond row 3, so it has to come back to the start and hide its
    // surplus cells.
    list.SetCount(3);
    Frames(1);
    EXPECT_EQ(ShownText(At("1")), "0 1 2");
}

TEST_F(InputTest, TheJoystickFollowsTheFingerOrTheKeys) {
    const Joystick& joystick = *Load(R"(<joystick size="200"/>)").Get<Joystick>();
    Down({690, 360});
    // Half of the radius of 100. The next move goes 360 up and is held at 1.
    EXPECT_EQ(joystick.Position(), Vec2(0.5f, 0));
    Move({640, 0});
    EXPECT_EQ(joystick.Position(), Vec2(0, 1));
    Up();
    Press(Key::A);
    EXPECT_EQ(joystick.Position(), Vec2(-1, 0));
    Send({.m_Kind = Kind::KeyUp, .m_Key = Key::A});
    EXPECT_EQ(joystick.Position(), Vec2(0));
}

}  // namespace
}  // namespace crownlane
