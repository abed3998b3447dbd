/*
 * Tests what a scene draws, in which order and tint, and what the screen check reports about a
 * layout. The drawing tests render a frame into a canvas that paints nothing but writes texts and
 * blurs into one string, so a whole frame compares as something like "a(blur)b". The screen check
 * tests load a layout and compare the list of flaws found. Layouts come from XML, and the scene
 * with its renderer lasts through a test, so a blur kept from one frame can show up in the next.
 */
#include <gmock/gmock.h>

#include "engine/draw/Camera.h"
#include "engine/inspect/ScreenCheck.h"
#include "engine/ports/Canvas.h"
#include "engine/widgets/Button.h"
#include "tests/support/GuiScene.h"

namespace crownlane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Notes the texts and blurs of a frame, in order.
struct NotingCanvas final : Canvas {
    void Clear(Color) override {}
    void SetClip(const std::optional<Rect>&) override {}
    void FillRect(const Rect&, const Affine&, Color) override {}
    void DrawPicture(const PictureDraw&) override {}
    // Notes the first run alone, so each label in these tests has a caption of a single run.
    void DrawText(const TextBlock& text, Vec2, const Affine&, Color tint) override {
        m_Notes += text.m_Runs[0].m_Text;
        m_TextTints.push_back(tint);
    }
    void BeginBlur() override {}
    void Blur() override { m_Notes += "(blur)"; }

    // Reports success, which lets the renderer go without drawing the blurred panels again.
    bool RepeatBlur() override {
        m_Notes += "(again)";
        return true;
    }
    bool IsCatchingUp() const override { return m_IsCatchingUp; }

    std::string m_Notes;
    std::vector<Color> m_TextTints;
    bool m_IsCatchingUp = false;
};

struct DrawingTest : ::testing::Test, GuiScene {
    // Each frame gets a fresh canvas, so the notes hold that frame alone, while the kept blur
    // lives on in the scene's renderer.
    std::string Draw(bool isCatchingUp = false) {
        NotingCanvas canvas;
        canvas.m_IsCatchingUp = isCatchingUp;
        m_Scene.Draw(canvas);
        return canvas.m_Notes;
    }
};

TEST_F(DrawingTest, DrawsByCameraOrderAndDepthAndSkipsWhatCannotBeSeen) {
    // The layouts are loaded out of drawing order on purpose. A "-" marks a label that must not be
    // drawn: here it lies 900 right of the centre, past the screen's edge at 640.
    Load(R"(<panel order="2"><label caption="e" depth="1"/><label caption="d"/><label caption="-" x="900"/></panel>)");
    // The first label is 200 high and fills the view of 100, which leaves the second one scrolled
    // out.
    Load(R"(<scroll order="1" size="100"><label caption="c" height="200"/><label caption="-"/></scroll>)");
    Load(R"(<panel order="5" layer="BattleGround"><label id="1" caption="a" x="3000"/></panel>)");
    Load(R"(<label caption="b"/>)");
    Camera& camera = Root().AddChild("Camera").Add<Camera>();
    camera.SetLayers({Layer::BattleGround});
    camera.SetViewport({{0, 0.5f}, {1, 1}});
    camera.SetSize(2);
    camera.GetNode().SetX(2800);
    EXPECT_EQ(Draw(), "abcde");
    // The label is 200 right of the camera, and size 2 halves that to 100, so x is 640 + 100. The
    // viewport is the upper half of the screen, whose middle is at y 180.
    EXPECT_EQ(Middle("1"), Vec2(740, 180));

    // An opaque screen spares the drawing of all beneath it; at opacity 0.9 the rest shows through
    // and has to be drawn again.
    Node& screen = Load(R"(<screen order="3" title="9"/>)");
    EXPECT_EQ(Draw(), "9");
    screen.SetOpacity(0.9f);
    EXPECT_EQ(Draw(), "abcde9");
}

TEST_F(DrawingTest, ADisabledButtonFadesAndGreysAllBelowItUnlessItHasADisabledFace) {
    Load(R"(<button id="1" size="200 60"><stack><label caption="x"/></stack></button>)");
    const auto tint = [this] {
        NotingCanvas canvas;
        m_Scene.Draw(canvas);
        return canvas.m_TextTints.at(0);
    };
    EXPECT_EQ(tint(), kWhite);
    Button& button = Get<Button>("1");
    button.SetEnabled(false);
    const Color disabled = tint();
    EXPECT_LT(disabled.a, 255);
    // Dark and with equal red and blue: grey rather than merely transparent.
    EXPECT_LT(disabled.r, 160);
    EXPECT_EQ(disabled.r, disabled.b);
    button.SetDisabledBackground("button_disabled");
    EXPECT_EQ(tint(), kWhite);
}

TEST_F(DrawingTest, ABlurIsKeptUntilItsPanelsChangeOrItGrowsOldAndTheCanvasHasCaughtUp) {
    Load(R"(<panel order="1" layer="UI_Blur"><label caption="a"/></panel>)");
    Node& second = Load(R"(<panel order="2"><label caption="b"/></panel>)");
    m_Scene.GetRenderer().SetBlur(true);
    EXPECT_EQ(Draw(), "a(blur)b");
    EXPECT_EQ(Draw(), "(again)b");
    // Moving a panel into the blurred layer changes what the blur is made of, so the kept one no
    // longer serves.
    second.SetLayer(Layer::UI_Blur);
    EXPECT_EQ(Draw(), "ab(blur)");
    // After 0.6 s the blur is too old, yet a canvas that is catching up still repeats it; the next
    // ordinary frame renews it.
    Play(0.6f);
    EXPECT_EQ(Draw(true), "(again)");
    EXPECT_EQ(Draw(), "ab(blur)");
    second.SetLayer(Layer::UI);
    // A change of panels, unlike age, renews the blur even while the canvas is catching up.
    EXPECT_EQ(Draw(true), "a(blur)b");
    m_Scene.GetRenderer().SetBlur(false);
    EXPECT_EQ(Draw(), "ab");
}

TEST_F(DrawingTest, TheScreenCheckFindsEachKindOfFlaw) {
    // Each layout must give exactly one flaw, so it may not break a second rule by accident. The
    // button at x 630, for example, is 60 wide and reaches 1300 on a screen of 1280.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<label width="60" caption="far too long for its box"/>)", "overflows"},
        {R"(<stack><button size="60"/><stack size="90" blocks="true"/></stack>)", "covered by"},
        {R"(<button size="60" x="630"/>)", "off screen"},
        {R"(<button size="60 40"/>)", "too small"},
        {R"(<label caption="small" zoom="0.5"/>)", "only 11.0 high"},
        {R"(<stack><label caption="one"/><label caption="two"/></stack>)", "overlaps"},
        {R"(<sprite sprite="no_such_picture" check="false"/>)", "no picture"},
    };
    for (const auto& [xml, flaw] : cases) {
        Node& root = Load(xml);
        EXPECT_THAT(CheckScreen(m_Scene), ElementsAre(HasSubstr(flaw))) << xml;
        // Otherwise the next layout would be checked together with this one.
        root.Destroy();
    }
}

TEST_F(DrawingTest, TheScreenCheckSparesCoveredWindowsSceneryAndScrolledOutRows) {
    Load(R"(<button style="primary" caption="under"/>)");
    // The small button far to the right would be both too small and off screen, but
    // `check="false"` exempts it. The last button in the scroll view starts below the visible 100.
    Load(R"(<popup order="1" close="2"><label caption="over"/><button size="20" x="900" check="false"/>
            <scroll size="100"><button size="90"/><button size="90"/><button size="900"/></scroll></popup>)");
    EXPECT_THAT(CheckScreen(m_Scene), ElementsAre());
}

}  // namespace
}  // namespace crownlane
