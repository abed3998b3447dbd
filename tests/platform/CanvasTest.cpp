/*
 * Paints pictures, texts and blurs into an offscreen frame and reads single pixels back. The test
 * picture has a different colour on its left, at its top and in its middle, so one pixel tells
 * which part landed there and how it was stretched or turned. Further tests watch the cost: how
 * often a picture is rasterised, how much the cache holds and what a moving frame puts off. The
 * canvas draws its texts through the typesetter, which the last tests also use alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/draw/Picture.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/draw/Typesetter.h"

namespace crownlane {
namespace {

constexpr int kSide = 200;
// Colours are 0xAARRGGBB. Nothing painted means opaque black, the colour to which Fresh clears the
// frame.
constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kNothing = 0xff000000;
/// Puts the scene's origin in the middle of the frame.
constexpr Affine kCentred{.m_Y = {0, -1}, .m_Origin = {kSide / 2, kSide / 2}};

class CanvasTest : public testing::Test {
protected:
    /// Green, with a red left border and a blue top border.
    static Picture Framed(const std::string& attributes) {
        // The green square is painted first and covers everything. The red strip then takes the
        // left 10 of 40 units, and the blue one the top 10 to the right of it.
        return Picture::Parse("framed", "<svg xmlns='http://www.w3.org/2000/svg' width=\"40\" height=\"40\" " +
                                            attributes +
                                            "><path d='M0 0H40V40H0z' fill='#0f0'/><path d='M0 0H10V40H0z' fill='red'/>"
                                            "<path d='M10 0H40V10H10z' fill='blue'/></svg>")
            .value();
    }

    Canvas& Fresh(RasterCanvas::Quality quality = RasterCanvas::Quality::Still) {
        Canvas& canvas = m_Canvas.BeginFrame(quality);
        canvas.Clear(kBlack);
        return canvas;
    }

    /// In scene space.
    std::uint32_t At(int x, int y) { return m_Canvas.Frame().Row(kSide / 2 - y)[kSide / 2 + x]; }

    // Has to stand before the canvas, which takes it in its constructor; members are built in the
    // order of their declaration.
    Typesetter m_Typesetter;
    OffscreenCanvas m_Canvas{Pixels(kSide), m_Typesetter};
    const Picture m_Plain = Framed("");
    const Picture m_Sliced = Framed("data-slice=\"10 10 10 10\"");
    const Rect m_Box = Rect::Around({0, 0}, {160, 160});
};

TEST_F(CanvasTest, StretchesSlicesMirrorsAndTurnsAPicture) {
    Fresh().DrawPicture({m_Plain, m_Box, kCentred});
    // Stretched from 40 to 160 units, the border grows from 10 to 40 and covers x from -80 to -40.
    EXPECT_EQ(At(-50, 0), kRed);
    EXPECT_EQ(At(0, 50), kBlue);
    EXPECT_EQ(At(90, 0), kNothing);

    Fresh().DrawPicture({m_Sliced, m_Box, kCentred});
    // Sliced, the border keeps its 10 units and ends at x = -70, so -65 is green already.
    EXPECT_EQ(At(-75, 0), kRed);
    EXPECT_EQ(At(-65, 0), kGreen);

    Fresh().DrawPicture({m_Plain, m_Box, kCentred * Affine::Place({0, 0}, 0, {-1, 1})});
    EXPECT_EQ(At(50, 0), kRed);

    Fresh().DrawPicture({m_Plain, m_Box, kCentred * Affine::Place({0, 0}, 45, {1, 1})});
    // Turned by 45 degrees against the clock, the left side points down and left and the top
    // points up and left. The point (75, 75) is about 106 from the centre, beyond the side at 80.
    EXPECT_EQ(At(-40, -40), kRed);
    EXPECT_EQ(At(-40, 40), kBlue);
    EXPECT_EQ(At(75, 75), kNothing);
}

TEST_F(CanvasTest, ClipsFillsAndBlends) {
    Canvas& canvas = Fresh();
    // The clip is in frame pixels and keeps the upper half. The picture is also filled only over
    // its left half, so each of the two empty pixels below is missing for a different reason.
    canvas.SetClip(Rect{{0, 0}, {kSide, kSide / 2}});
    canvas.DrawPicture({m_Plain, m_Box, kCentred, kWhite, Blend::Normal, {{0, 0}, {0.5f, 1}}});
    EXPECT_EQ(At(-10, 10), kGreen);
    EXPECT_EQ(At(10, 10), kNothing);
    EXPECT_EQ(At(-10, -10), kNothing);

    canvas.SetClip(std::nullopt);
    // The silhouette paints the whole shape red. Adding the picture then puts its green middle on
    // top, which gives yellow.
    canvas.DrawPicture({m_Plain, m_Box, kCentred, Color::Rgb(0xff0000), Blend::Silhouette});
    canvas.DrawPicture({m_Plain, m_Box, kCentred, kWhite, Blend::Add});
    EXPECT_EQ(At(10, -10), kRed | kGreen);
}

TEST_F(CanvasTest, AGrowingPictureIsRarelyRasterisedAndChangingTextsDoNotPileUp) {
    for (int frame = 0; frame < 100; ++frame) {
        // The scale grows from 1 to 1.99, a new size in each frame. Rasterising for each would
        // count 100, not 5 at most.
        const Vec2 scale(1 + static_cast<float>(frame) / 100);
        Fresh(RasterCanvas::Quality::Moving).DrawPicture({m_Plain, m_Box, kCentred * Affine::Place({0, 0}, 0, scale)});
    }
    EXPECT_LE(m_Canvas.BeginFrame().Cache().Rasterised(), 5);

    for (int number = 0; number < 600; ++number) {
        Fresh().DrawText({.m_Runs = {{std::to_string(number)}}, .m_Size = 200}, {-100, 100}, kCentred, kWhite);
    }
    // 600 different large texts pass through, but the cache may not hold more than 48 MiB.
    EXPECT_LE(m_Canvas.BeginFrame().Cache().Bytes(), 48u << 20);
}

TEST_F(CanvasTest, AMovingFrameLeavesALongPictureToOtherThreadsAndAStillOneWaitsForIt) {
    // The long attribute paints nothing. It makes the picture's source long, which is what keeps
    // it out of a moving frame.
    const Picture heavy = Framed("data-note=\"" + std::string(200'000, 'x') + "\"");
    RasterCanvas& moving = m_Canvas.BeginFrame(RasterCanvas::Quality::Moving);
    moving.Clear(kBlack);
    moving.DrawPicture({heavy, m_Box, kCentred});
    // An unfinished frame says so, and the picture's place stays empty.
    EXPECT_FALSE(moving.IsComplete());
    EXPECT_EQ(At(-50, 0), kNothing);

    Fresh().DrawPicture({heavy, m_Box, kCentred});
    EXPECT_EQ(At(-50, 0), kRed);
}

TEST_F(CanvasTest, AMovingFrameThatHasRunLongRasterisesNothingMore) {
    RasterCanvas& late = m_Canvas.BeginFrame(RasterCanvas::Quality::Moving);
    // The wait uses up the frame's time before anything is drawn, so even a small picture is put
    // off.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    late.DrawPicture({m_Plain, m_Box, kCentred});
    EXPECT_FALSE(late.IsComplete());

    // Another picture, since the first is now being rasterised elsewhere.
    RasterCanvas& early = m_Canvas.BeginFrame(RasterCanvas::Quality::Moving);
    early.DrawPicture({m_Sliced, m_Box, kCentred});
    EXPECT_TRUE(early.IsComplete());
}

TEST_F(CanvasTest, WhatLiesUnderABlurIsPaintedSmallAndSoftenedOverTheWholeFrame) {
    // Large enough to be painted at half size, and of no even width.
    OffscreenCanvas large(Pixels(751, 402), m_Typesetter);
    const Affine upFromBottom{.m_Y = {0, -1}, .m_Origin = {0, 402}};
    const auto blurred = [&](const std::optional<Rect>& clip) {
        RasterCanvas& canvas = large.BeginFrame();
        canvas.SetClip(clip);
        canvas.BeginBlur();
        canvas.Clear(kBlack);
        // Red covers the left 300 of 751 columns over the full height, so the blur has one upright
        // edge to soften.
        canvas.FillRect({{0, 0}, {300, 402}}, upFromBottom, Color::Rgb(0xff0000));
        canvas.Blur();
    };
    const auto at = [&large](int x, int y) { return large.Frame().Row(y)[x]; };
    blurred(std::nullopt);
    EXPECT_EQ(at(10, 200), kRed);
    EXPECT_EQ(at(750, 401), kNothing);
    const std::uint32_t edge = at(300, 200);
    // A sharp edge would give a red channel of 0xff or 0. A value in between shows that the edge
    // was softened.
    EXPECT_GT(edge & 0xff0000, 0x200000u);
    EXPECT_LT(edge & 0xff0000, 0xe00000u);

    // A clip set before the blur holds for what lies under it, and the blurred copy still covers the frame.
    blurred(Rect{{0, 0}, {751, 300}});
    EXPECT_EQ(at(10, 20), kRed);
    // Row 390 lies below the clip's last row, 299, so no red was painted there for the blur to
    // spread.
    EXPECT_EQ(at(10, 390) & 0xff0000, 0u);

    RasterCanvas& again = large.BeginFrame();
    again.Clear(Color::Rgb(0x00ff00));
    // Nothing is drawn under this blur. The red comes from the blurred copy kept from the frame
    // before, laid over the green.
    EXPECT_TRUE(again.RepeatBlur());
    EXPECT_EQ(at(10, 20), kRed);
}

TEST_F(CanvasTest, KnowsTheGlyphsOfThreeLanguagesAndWrapsThem) {
    for (const char* text :
         {"The crown is gone again", "왕관이 또 사라졌어요 공주님", "王冠がまた消えてしまいました"}) {
        const TextMetrics wrapped = m_Typesetter.Measure({.m_Runs = {{text}}, .m_WrapWidth = 150});
        EXPECT_EQ(wrapped.m_MissingGlyphs, 0) << text;
        EXPECT_GE(wrapped.m_Lines, 2) << text;
        EXPECT_LE(wrapped.m_Size.x, 150) << text;
    }
    // The code point is in a private use area, for which no standard character exists, so of the
    // two characters one is missing.
    EXPECT_EQ(m_Typesetter.Measure({.m_Runs = {{"a\U0010FFF0"}}}).m_MissingGlyphs, 1);
}

TEST_F(CanvasTest, EachRunOfATextIsInkedOnceInItsOwnColourAndOutlined) {
    const TextBlock text{.m_Runs = {{"HHH", Color::Rgb(0xff0000)}, {"HHH", Color::Rgb(0x0000ff)}},
                         .m_Size = 40,
                         .m_Outline = 3,
                         .m_OutlineColor = Color::Rgb(0x00ff00)};
    const Vec2 size = m_Typesetter.Measure(text).m_Size;
    // Leaves 4 pixels on each side of the measured text, which is placed at (4, 4).
    Image image(Pixels(size) + 8);
    m_Typesetter.Rasterise(text, image, {4, 4}, {1, 1});
    // Of each half's pixels, those that one channel fills.
    const auto filled = [&](int half, int shift) {
        int count = 0;
        for (int y = 0; y < image.Size().y; ++y) {
            for (int x = half * image.Size().x / 2; x < (half + 1) * image.Size().x / 2; ++x) {
                count += (image.Row(y)[x] >> shift & 0xff) > 0xf0;
            }
        }
        return count;
    };
    constexpr int kRedShift = 16, kGreenShift = 8, kBlueShift = 0;
    EXPECT_GT(filled(0, kRedShift), 100);
    // No blue on the left and no red on the right: a run must not be inked in the other's colour.
    // The green outline has to show in both halves.
    EXPECT_EQ(filled(0, kBlueShift), 0);
    EXPECT_GT(filled(1, kBlueShift), 100);
    EXPECT_EQ(filled(1, kRedShift), 0);
    EXPECT_GT(filled(0, kGreenShift), 50);
    EXPECT_GT(filled(1, kGreenShift), 50);
}

}  // namespace
}  // namespace crownlane
