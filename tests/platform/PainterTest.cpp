#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/draw/SoftwarePainter.h"

namespace crownlane {
namespace {

/// Large enough for the stamps below to be painted in three or four bands.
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
Image Painted(unsigned bands, const Image& picture, const Rect& source) {
    Image frame(kFrame);
    SoftwarePainter painter(bands);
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
    return frame;
}

int Differing(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < kFrame.y; ++y) {
        for (int x = 0; x < kFrame.x; ++x) differing += a.Row(y)[x] != b.Row(y)[x];
    }
    return differing;
}

TEST(PainterTest, BandsOnSeveralThreadsPaintExactlyWhatOneThreadDoes) {
    const Image picture = Pattern();
    const Image alone = Painted(1, picture, picture.Bounds());
    EXPECT_EQ(Differing(alone, Painted(4, picture, picture.Bounds())), 0);
    EXPECT_GT(Differing(alone, Painted(1, Image({1, 1}), {{0, 0}, {1, 1}})), kFrame.x * kFrame.y / 2);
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
    EXPECT_EQ(Differing(Painted(1, picture, whole), Painted(1, picture, picture.Inked())), 0);

    Image blank({10, 10});
    blank.DrawWithCairo([](cairo_t*) {});
    EXPECT_TRUE(blank.Inked().IsEmpty());
    blank.Row(3)[4] = 0xffffffff;
    EXPECT_EQ(blank.Inked(), Rect(Vec2(-0.5f), Vec2(10.5f)));
}

}  // namespace
}  // namespace crownlane
