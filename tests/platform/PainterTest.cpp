#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/draw/SoftwarePainter.h"
#include "platform/draw/lanes/Lanes.h"

namespace crownlane {
namespace {

/// Many tiles wide and high, with a part tile at the right and at the bottom.
constexpr Pixels kFrame{800, 600};

/// Premultiplied, with clear runs, flat runs and gradients, so that every shortcut of the painter is taken.
Image Pattern() {
    Image image({720, 540});
    for (int y = 0; y < 540; ++y) {
        for (int x = 0; x < 720; ++x) {
            const std::uint32_t alpha = (x / 40) % 3 == 0 ? 0 : (y * 7 + x) % 256;
            const std::uint32_t shade = alpha * ((x * y) % 256) / 255;
            image.Row(y)[x] = alpha << 24 | shade << 16 | alpha / 2 << 8 | (alpha - shade / 2);
        }
    }
    return image;
}

/// What one frame looks like after a large copy, stretch and turn in each blend, half of them clipped.
Image Painted(unsigned helpers, const Image& picture, const Rect& source) {
    Image frame(kFrame);
    SoftwarePainter painter(std::make_shared<PaintCrew>(helpers));
    painter.SetSurface(Surface::Of(frame));
    painter.Clear(Color::Rgb(0x203040));
    const Affine maps[] = {Affine::Place({4, 30}, 0, {1, 1}), Affine::Place({-20, 10}, 0, {1.3f, 1.1f}),
                           Affine::Place({150, -40}, 25, {1.1f, 1.2f})};
    for (const Blend blend : {Blend::Normal, Blend::Add}) {
        for (const Affine& map : maps) {
            painter.Paint({picture, source, map, Color::Rgb(0xffe0a0).Faded(0.8f), blend});
            painter.SetClip({{30, 17}, {770, 571}});
        }
        painter.SetClip({{0, 0}, kFrame});
    }
    painter.Finish();
    return frame;
}

int Differing(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < kFrame.y; ++y) {
        for (int x = 0; x < kFrame.x; ++x) differing += a.Row(y)[x] != b.Row(y)[x];
    }
    return differing;
}

TEST(PainterTest, SeveralThreadsPaintExactlyWhatOneThreadDoes) {
    const Image picture = Pattern();
    const Image alone = Painted(0, picture, picture.Bounds());
    EXPECT_EQ(Differing(alone, Painted(3, picture, picture.Bounds())), 0);
    EXPECT_GT(Differing(alone, Painted(0, Image({1, 1}), {{0, 0}, {1, 1}})), kFrame.x * kFrame.y / 2);
}

TEST(PainterTest, EightPixelsAtOncePaintExactlyWhatFourAndOneDo) {
    if (WidestLanes() != LaneCount::Eight) GTEST_SKIP() << "the processor lacks the wider vectors";
    const Image picture = Pattern();
    const auto paint = [&](LaneCount lanes) {
        UseLanes(lanes);
        Image frame(kFrame);
        SoftwarePainter painter(std::make_shared<PaintCrew>(0));
        painter.SetSurface(Surface::Of(frame));
        painter.Clear(Color::Rgb(0x203040));
        const Color tinted = Color::Rgb(0xffe0a0).Faded(0.8f);
        const std::pair<Color, Blend> brushes[] = {
            {kWhite, Blend::Normal}, {tinted, Blend::Normal}, {tinted, Blend::Add}, {tinted, Blend::Silhouette}};
        const Affine maps[] = {Affine::Place({3, 5}, 0, {1, 1}), Affine::Place({2, 4}, 0, {1.3f, 0.9f}),
                               Affine::Place({40, 2}, 25, {1.1f, 1.2f}), Affine::Place({20, 30}, -7, {0.8f, 0.8f}),
                               // Turned a little, as a figure's parts are, upright and mirrored.
                               Affine::Place({10, 20}, 4, {1, 1}), Affine::Place({90, 25}, -3, {-1.05f, 1})};
        // Rows of every length up to two vectors and a bit, so that each lane ends a row somewhere.
        for (int width = 1; width <= 19; ++width) {
            for (const auto& [tint, blend] : brushes) {
                for (const Affine& map : maps) {
                    const Vec2 place(static_cast<float>(width % 5) * 150, static_cast<float>(width / 5) * 140);
                    const Rect source{{static_cast<float>(width * 30), 40}, {static_cast<float>(width * 31), 140}};
                    const Affine toScreen =
                        Affine::Place(place, 0, {1, 1}) * map * Affine::Place(-source.m_Min, 0, {1, 1});
                    painter.Paint({picture, source, toScreen, tint, blend});
                }
            }
        }
        painter.Finish();
        UseLanes(LaneCount::Eight);
        return frame;
    };
    const Image four = paint(LaneCount::Four);
    const Image eight = paint(LaneCount::Eight);
    EXPECT_EQ(Differing(four, eight), 0);
    EXPECT_EQ(Differing(paint(LaneCount::One), eight), 0);
    EXPECT_GT(Differing(four, Image(kFrame)), kFrame.x * kFrame.y / 4);
}

/// Paints a frame into `frame` over what an earlier one left there: a backdrop, a turned card, and a small badge.
void PaintScene(SoftwarePainter& painter, Image& frame, const Image& picture, Vec2 badge) {
    painter.SetSurface(Surface::Of(frame));
    painter.Clear(Color::Rgb(0x102030));
    painter.Paint({picture, picture.Bounds(), Affine::Place({0, 0}, 0, {1.1f, 1.1f}), kWhite});
    painter.Paint({picture, picture.Bounds(), Affine::Place({300, 100}, 20, {0.4f, 0.4f}), kWhite, Blend::Add});
    painter.Paint({picture, {{0, 0}, {60, 50}}, Affine::Place(badge, 0, {1, 1}), Color::Rgb(0xa0ffa0)});
    painter.Finish();
}

TEST(PainterTest, AFrameRepaintsOnlyTheTilesWhoseStampsChangedAndLooksAsIfWhollyPainted) {
    Image picture = Pattern();
    Image kept(kFrame);
    SoftwarePainter painter(std::make_shared<PaintCrew>(2));
    const auto changedPixels = [&] {
        float pixels = 0;
        for (const Rect& part : painter.Changed()) pixels += part.Size().x * part.Size().y;
        return pixels;
    };
    PaintScene(painter, kept, picture, {380, 250});
    EXPECT_EQ(changedPixels(), kFrame.x * kFrame.y) << "the first frame is whole";

    const auto fresh = [&](Vec2 badge) {
        Image whole(kFrame);
        SoftwarePainter alone(std::make_shared<PaintCrew>(0));
        PaintScene(alone, whole, picture, badge);
        return whole;
    };
    PaintScene(painter, kept, picture, {380, 250});
    EXPECT_TRUE(painter.Changed().empty());

    // The badge moves across a tile's edge: the tiles that it leaves and enters, whose layers beneath it are kept.
    PaintScene(painter, kept, picture, {410.5f, 260});
    EXPECT_EQ(Differing(kept, fresh({410.5f, 260})), 0);
    EXPECT_GT(changedPixels(), 0);
    EXPECT_LE(changedPixels(), 4 * 3 * SoftwarePainter::kTileWidth * SoftwarePainter::kTileHeight);

    // It moves on, over what is now copied from beneath it rather than painted again, and then back, over tiles that
    // all keep their layers: then only where it was and where it is now is painted.
    for (const Vec2 badge : {Vec2(430, 275.25f), Vec2(410.5f, 260)}) {
        PaintScene(painter, kept, picture, badge);
        EXPECT_EQ(Differing(kept, fresh(badge)), 0);
    }
    for (const Rect& part : painter.Changed()) EXPECT_EQ(part.Intersection({{409, 259}, {491, 327}}), part);

    // The same image with new pixels, in the same place.
    picture.Row(200)[100] ^= 0x00ff0000;
    PaintScene(painter, kept, picture, {410.5f, 260});
    EXPECT_EQ(Differing(kept, fresh({410.5f, 260})), 0);
    EXPECT_FALSE(painter.Changed().empty());

    // Pixels changed by someone else are repainted once the painter is told.
    std::memset(kept.Row(0), 0, static_cast<size_t>(kFrame.x) * sizeof(std::uint32_t));
    painter.ForgetPainted();
    PaintScene(painter, kept, picture, {410.5f, 260});
    EXPECT_EQ(Differing(kept, fresh({410.5f, 260})), 0);
}

// A badge and two small overlapping cards, all within one tile, over a backdrop.
struct Card {
    char m_Name;
    Vec2 m_Place;
};

void PaintCards(SoftwarePainter& painter, Image& frame, const Image& picture, const std::vector<Card>& cards) {
    painter.SetSurface(Surface::Of(frame));
    painter.Clear(Color::Rgb(0x102030));
    painter.Paint({picture, picture.Bounds(), Affine::Place({0, 0}, 0, {1, 1}), kWhite});
    for (const Card& card : cards) {
        const float left = static_cast<float>(card.m_Name - 'a') * 60 + 40;
        const Rect source{{left, 40}, {left + 20, 60}};
        const Affine toScreen = Affine::Place(card.m_Place - source.m_Min, 0, {1, 1});
        painter.Paint({picture, source, toScreen, card.m_Name == 'c' ? Color::Rgb(0xa0ffa0) : kWhite});
    }
    painter.Finish();
}

TEST(PainterTest, StampsThatStayButChangeTheirOrderAreRepaintedWhereTheyOverlap) {
    const Image picture = Pattern();
    Image kept(kFrame);
    SoftwarePainter painter(std::make_shared<PaintCrew>(0));
    const Vec2 a{70, 36};
    const Vec2 b{80, 40};
    // The badge lies beneath the cards and moves in every frame, so that the painter keeps only the backdrop.
    const std::vector<std::vector<Card>> frames = {
        {{'c', {110, 34}}, {'a', a}, {'b', b}},
        {{'c', {111.5f, 35}}, {'a', a}, {'b', b}},
        {{'c', {112, 36}}, {'b', b}, {'a', a}},
        {{'c', {113, 36}}, {'a', a}, {'b', b}},
        // A card that is doubled, and its double's place in the order.
        {{'c', {114, 36}}, {'a', a}, {'b', b}, {'a', a}},
        {{'c', {115, 36}}, {'a', a}, {'a', a}, {'b', b}},
        // The badge goes.
        {{'a', a}, {'a', a}, {'b', b}},
    };
    for (size_t index = 0; index < frames.size(); ++index) {
        PaintCards(painter, kept, picture, frames[index]);
        Image whole(kFrame);
        SoftwarePainter alone(std::make_shared<PaintCrew>(0));
        PaintCards(alone, whole, picture, frames[index]);
        EXPECT_EQ(Differing(kept, whole), 0) << "frame " << index;
    }
}

TEST(PainterTest, AnImageOfEvenRowsIsLaidAsItsPixelsAre) {
    Image even({300, 120});
    even.DrawWithCairo([](cairo_t* cairo) {
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 120);
        cairo_pattern_add_color_stop_rgba(shade, 0, 0.1, 0.1, 0.3, 0);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0.1, 0.1, 0.3, 0.8);
        cairo_set_source(cairo, shade);
        cairo_paint(cairo);
        cairo_pattern_destroy(shade);
    });
    ASSERT_TRUE(even.HasEvenRows());
    Image uneven(even.Size());
    for (int y = 0; y < even.Size().y; ++y) std::memcpy(uneven.Row(y), even.Row(y), 300 * sizeof(std::uint32_t));
    EXPECT_FALSE(uneven.HasEvenRows());
    EXPECT_FALSE(Pattern().HasEvenRows());

    const Image ground = Pattern();
    const Color tinted = Color::Rgb(0xffe0a0).Faded(0.8f);
    const auto paint = [&](const Image& shade, bool wide) {
        UseLanes(wide ? LaneCount::Eight : LaneCount::Four);
        Image frame(kFrame);
        SoftwarePainter painter(std::make_shared<PaintCrew>(0));
        painter.SetSurface(Surface::Of(frame));
        painter.Paint({ground, ground.Bounds(), Affine::Place({0, 0}, 0, {1, 1}), kWhite});
        int row = 0;
        for (const auto& [tint, blend] : {std::pair(kWhite, Blend::Normal), std::pair(tinted, Blend::Normal),
                                          std::pair(tinted, Blend::Add), std::pair(tinted, Blend::Silhouette)}) {
            // Widths that end a row within a vector, and one clipped.
            painter.Paint({shade,
                           {{0, 0}, {static_cast<float>(290 - row * 7), 120}},
                           Affine::Place({static_cast<float>(row * 3), static_cast<float>(row * 130)}, 0, {1, 1}),
                           tint,
                           blend});
            ++row;
        }
        painter.Finish();
        UseLanes(LaneCount::Eight);
        return frame;
    };
    for (const bool wide : {false, true}) EXPECT_EQ(Differing(paint(even, wide), paint(uneven, wide)), 0);
    EXPECT_GT(Differing(paint(even, true), paint(Image(even.Size()), true)), 10000);
}

TEST(PainterTest, StampingOnlyTheInkPaintsWhatStampingTheWholeImageDoes) {
    Image picture({600, 500});
    picture.DrawWithCairo([](cairo_t* cairo) {
        cairo_arc(cairo, 240.3, 310.6, 120.2, 0, 6.3);
        cairo_set_source_rgba(cairo, 0.9, 0.5, 0.2, 0.7);
        cairo_fill(cairo);
    });
    EXPECT_EQ(picture.Inked(), Rect({119, 189}, {362, 432}));
    const Rect whole{Vec2(-0.5f), Vec2(picture.Size()) + 0.5f};
    EXPECT_EQ(Differing(Painted(0, picture, whole), Painted(0, picture, picture.Inked())), 0);

    Image blank({10, 10});
    blank.DrawWithCairo([](cairo_t*) {});
    EXPECT_TRUE(blank.Inked().IsEmpty());
    blank.Row(3)[4] = 0xffffffff;
    EXPECT_EQ(blank.Inked(), Rect(Vec2(-0.5f), Vec2(10.5f)));
}

/// A backdrop and, in each blend, a large card turned to one of four poses, as a figure that breathes is.
void PaintPoses(SoftwarePainter& painter, Image& frame, const Image& picture, int pose, bool recurs) {
    painter.SetSurface(Surface::Of(frame));
    painter.Clear(Color::Rgb(0x102030));
    painter.Paint({picture, picture.Bounds(), Affine::Place({0, 0}, 0, {1.1f, 1.1f}), kWhite});
    const Color tinted = Color::Rgb(0xffe0a0).Faded(0.8f);
    const std::pair<Color, Blend> brushes[] = {
        {kWhite, Blend::Normal}, {tinted, Blend::Normal}, {tinted, Blend::Add}, {tinted, Blend::Silhouette}};
    for (int card = 0; card < 4; ++card) {
        const auto [tint, blend] = brushes[card];
        const Vec2 place{static_cast<float>(card % 2) * 380 + 40.3f, static_cast<float>(card / 2) * 280 + 0.7f * pose};
        const Affine map = Affine::Place(place, 3.0f + static_cast<float>(pose) * 1.7f, {0.45f, 0.42f});
        painter.Paint({picture, picture.Bounds(), map, tint, blend, false, recurs});
    }
    painter.Finish();
}

TEST(PainterTest, TurnedStampsThatComeBackAreLaidFromTheirKeptSamplesAsIfTurnedAgain) {
    const Image picture = Pattern();
    Image kept(kFrame);
    SoftwarePainter painter(std::make_shared<PaintCrew>(2));
    for (int frame = 0; frame < 14; ++frame) {
        const int pose = frame % 4;
        PaintPoses(painter, kept, picture, pose, true);
        Image whole(kFrame);
        SoftwarePainter alone(std::make_shared<PaintCrew>(0));
        PaintPoses(alone, whole, picture, pose, false);
        EXPECT_EQ(Differing(kept, whole), 0) << "frame " << frame;
        EXPECT_EQ(alone.KeptTurnedBytes(), 0);
    }
    // Each pose came a second time in the frames from the fifth to the eighth, and was kept then.
    EXPECT_GT(painter.KeptTurnedBytes(), 4 * 4 * 100 * 100 * sizeof(std::uint32_t));
}

}  // namespace
}  // namespace crownlane
