/*
 * Checks that painting several pixels at once gives exactly the pixels that painting one at a time
 * gives. A scene is held as a list of steps, which is replayed into a new painter under each lane
 * count and compared with the one-lane result. The first test writes its steps by hand around
 * edges, clips and thin sources; the second records them while a canvas draws the game's own
 * screens. Both also check the one-lane frame itself, since lanes that all paint nothing would
 * agree too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "platform/draw/RasterCanvas.h"
#include "platform/draw/SoftwarePainter.h"
#include "platform/draw/Typesetter.h"
#include "platform/draw/lanes/Lanes.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

/// Paints with so many lanes while it lives.
class LanesFor {
public:
    // UseLanes returns the count it replaces, which the destructor puts back. Copying is barred,
    // as a copy would put it back a second time.
    explicit LanesFor(LaneCount lanes) : m_Before(UseLanes(lanes)) {}
    ~LanesFor() { UseLanes(m_Before); }
    LanesFor(const LanesFor&) = delete;
    LanesFor& operator=(const LanesFor&) = delete;

private:
    LaneCount m_Before;
};

using Steps = std::vector<std::function<void(SoftwarePainter&)>>;

/// Paints the steps into a new painter twice, the second time over the first, as a frame that repaints all of it
/// lays the turned stamps that came back from their kept samples. Returns both frames.
std::vector<Image> Replayed(const Steps& steps, Pixels size, LaneCount lanes) {
    // Declared before the painter and so destroyed after it: the count holds for the painter's
    // whole life.
    const LanesFor painting(lanes);
    Image frame(size);
    SoftwarePainter painter(std::make_shared<PaintCrew>(0));
    painter.SetSurface(Surface::Of(frame));
    std::vector<Image> frames;
    for (int pass = 0; pass < 2; ++pass) {
        // Without this the second pass would find the same stamps already laid and repaint
        // nothing, so kept samples would not be tried.
        painter.ForgetPainted();
        for (const auto& step : steps) step(painter);
        painter.Finish();
        frames.push_back(frame);
    }
    return frames;
}

// Walks the size of `a` alone, so `b` must be at least as large. Each unequal pixel adds 1,
// however small the difference.
int Differing(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < a.Size().y; ++y) {
        for (int x = 0; x < a.Size().x; ++x) differing += a.Row(y)[x] != b.Row(y)[x];
    }
    return differing;
}

/// Four and eight lanes paint the steps as one pixel at a time does. Returns that painting's first frame.
Image ExpectLanesAlike(const Steps& steps, Pixels size, const std::string& what) {
    const std::vector<Image> plain = Replayed(steps, size, LaneCount::One);
    // On a processor whose widest is Four, both rounds use four lanes and the message says 4.
    for (const LaneCount lanes : {LaneCount::Four, WidestLanes()}) {
        const std::vector<Image> painted = Replayed(steps, size, lanes);
        for (size_t pass = 0; pass < plain.size(); ++pass) {
            EXPECT_EQ(Differing(plain[pass], painted[pass]), 0)
                << what << ", " << (lanes == LaneCount::Four ? 4 : 8) << " lanes, painting " << pass + 1;
        }
    }
    return plain.front();
}

/// Premultiplied, with clear runs, flat runs, gradients and pixels that are nearly clear.
Image Pattern(Pixels size) {
    Image image(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Nine columns in every 27 are clear. Elsewhere alpha climbs by 3 a column and wraps
            // at 256, which gives the nearly clear pixels. At x 10, y 2 alpha is 44 and shade 44 *
            // 20 / 255 = 3, so the channels are 3, 22 and 43: none exceeds alpha, as premultiplied
            // pixels require.
            const std::uint32_t alpha = (x / 9) % 3 == 0 ? 0 : (y * 7 + x * 3) % 256;
            const std::uint32_t shade = alpha * ((x * y) % 256) / 255;
            image.Row(y)[x] = alpha << 24 | shade << 16 | alpha / 2 << 8 | (alpha - shade / 2);
        }
    }
    return image;
}

constexpr Pixels kSmallFrame{160, 120};

struct Case {
    const char* m_What;
    Rect m_Source;
    Affine m_ToScreen;
    Rect m_Clip = {{0, 0}, kSmallFrame};
    /// Nothing of it may show.
    bool m_Hidden = false;
};

TEST(LanesTest, FourAndEightLanesPaintTheEdgeCasesAsOnePixelAtATimeDoes) {
    const Image picture = Pattern({70, 60});
    const Image backdrop = Pattern(kSmallFrame);
    const Rect whole = picture.Bounds();
    // The last two must stay hidden. The 70 by 60 picture placed at (200, -100) starts right of
    // the 160 columns and ends 40 rows above the top; the one before it lies right of and below
    // its 40 by 30 window.
    const Case cases[] = {
        {"copied across the top left corner", whole, Affine::Place({-13, -9}, 0, {1, 1})},
        {"stretched past the bottom right", whole, Affine::Place({118.4f, 87.7f}, 0, {1.3f, 1.1f})},
        {"turned across the left edge", whole, Affine::Place({-20, 30}, 30, {1, 1})},
        {"turned past the bottom", whole, Affine::Place({60, 80}, -40, {1.1f, 0.9f})},
        {"turned a little and mirrored", whole, Affine::Place({100, 20}, 4, {-1.05f, 1})},
        {"one pixel wide, copied", {{10, 0}, {11, 60}}, Affine::Place({5, 5}, 0, {1, 1})},
        {"one pixel wide, stretched", {{10, 0}, {11, 60}}, Affine::Place({7.5f, 5}, 0, {1, 1.4f})},
        {"one pixel wide, turned", {{10, 0}, {11, 60}}, Affine::Place({30, 10}, 20, {1, 1})},
        {"a single pixel shrunk", {{40, 30}, {41, 31}}, Affine::Place({50, 50}, 0, {0.7f, 0.7f})},
        {"clipped to a window", whole, Affine::Place({20, 10}, 15, {1.6f, 1.6f}), {{30, 17}, {131, 90}}},
        {"clipped away wholly", whole, Affine::Place({80, 60}, 10, {1, 1}), {{0, 0}, {40, 30}}, true},
        {"wholly off the frame", whole, Affine::Place({200, -100}, 0, {1, 1}), {{0, 0}, kSmallFrame}, true},
    };
    // Every case is painted with each brush, 48 pairs in all: once untinted, and half faded in
    // three blends.
    const std::pair<Color, Blend> brushes[] = {{kWhite, Blend::Normal},
                                               {Color::Rgb(0xffe0a0).Faded(0.5f), Blend::Normal},
                                               {Color::Rgb(0x80c0ff).Faded(0.5f), Blend::Add},
                                               {Color::Rgb(0x102040).Faded(0.5f), Blend::Silhouette}};
    const Steps ground{[&](SoftwarePainter& painter) {
        painter.Clear(Color::Rgb(0x203040));
        painter.Paint({backdrop, backdrop.Bounds(), Affine::Place({0, 0}, 0, {1, 1}), kWhite});
    }};
    const Image bare = Replayed(ground, kSmallFrame, LaneCount::One).front();
    for (const Case& shown : cases) {
        for (const auto& [tint, blend] : brushes) {
            Steps steps = ground;
            steps.push_back([&, tint, blend](SoftwarePainter& painter) {
                painter.SetClip(shown.m_Clip);
                painter.Paint({picture, shown.m_Source, shown.m_ToScreen, tint, blend});
                // The steps are replayed twice into one painter, so a clip left behind would cut
                // the backdrop of the second painting.
                painter.SetClip({{0, 0}, kSmallFrame});
            });
            const Image plain = ExpectLanesAlike(steps, kSmallFrame, shown.m_What);
            // Equal to the bare ground exactly when the case is hidden. This catches a visible
            // case that no lane count paints, and a hidden one that every lane count lets through.
            EXPECT_EQ(Differing(plain, bare) == 0, shown.m_Hidden) << shown.m_What;
        }
    }
}

/// Forwards a frame to a painter of its own, so that the frame is made as the game makes it, and keeps each step, so
/// that the same stamps can be painted again elsewhere, while the frame's images are still in the canvas's cache.
class Recorder final : public Painter {
public:
    explicit Recorder(Pixels size) : m_Frame(size), m_Live(std::make_shared<PaintCrew>(0)) {
        m_Live.SetSurface(Surface::Of(m_Frame));
    }

    void Restart() { m_Steps.clear(); }
    const Steps& Recorded() const { return m_Steps; }

    void Clear(Color color) override {
        m_Live.Clear(color);
        m_Steps.push_back([color](SoftwarePainter& painter) { painter.Clear(color); });
    }
    void SetClip(const Rect& pixels) override {
        m_Live.SetClip(pixels);
        m_Steps.push_back([pixels](SoftwarePainter& painter) { painter.SetClip(pixels); });
    }
    void Paint(const Stamp& stamp) override {
        m_Live.Paint(stamp);
        m_Steps.push_back([stamp](SoftwarePainter& painter) { painter.Paint(stamp); });
    }
    bool PaintsLater(std::function<void()> ready) override { return m_Live.PaintsLater(std::move(ready)); }
    void Finish() override {
        m_Live.Finish();
        m_Steps.push_back([](SoftwarePainter& painter) { painter.Finish(); });
    }
    // Goes through this class's Finish, not straight to the live painter's, so the recording also
    // finishes at this point.
    Surface Frame() override {
        Finish();
        return m_Live.Frame();
    }
    Pixels Size() const override { return m_Live.Size(); }

private:
    // Must stand before m_Live, which paints into it: members are built in this order and
    // destroyed in reverse.
    Image m_Frame;
    SoftwarePainter m_Live;
    Steps m_Steps;
};

struct Screen {
    const char* m_What;
    bool m_Veteran;
    const char* m_Script;
};

class LanesOnScreens : public testing::TestWithParam<Pixels> {};

TEST_P(LanesOnScreens, FourAndEightLanesPaintTheGamesScreensAsOnePixelAtATimeDoes) {
    const Screen screens[] = {
        {"the title", false, "wait 1"},
        {"the lobby", true, "login\nwait 2"},
        {"a battle", true, "login\ntap 6109\ntalk\ntap 1580\ntap 9220\ntalk\ntap 9310\ntap 14525\nuntil 8500\nwait 6"},
    };
    const Pixels size = GetParam();
    for (const Screen& screen : screens) {
        Driver driver({.m_Veteran = screen.m_Veteran, .m_Size = size});
        driver.Run(screen.m_Script);
        Typesetter typesetter;
        typesetter.SetLanguage(driver.Options().m_Language);
        Recorder recorder(size);
        RasterCanvas canvas(recorder, typesetter);
        // Until every picture and text of the frame is made at its size, so that both paintings have the same.
        for (int tries = 0; tries < 10; ++tries) {
            canvas.BeginFrame(RasterCanvas::Quality::Still);
            // Drops the steps of earlier, incomplete tries, so the recording ends up holding one
            // frame.
            recorder.Restart();
            driver.GetScene().Draw(canvas);
            recorder.Finish();
            if (canvas.IsComplete()) break;
        }
        // After ten incomplete tries the test ends here for this size, leaving the later screens
        // untried.
        ASSERT_TRUE(canvas.IsComplete()) << screen.m_What;
        const Image plain = ExpectLanesAlike(recorder.Recorded(), size, screen.m_What);
        // A black frame to measure against: at 1280 by 720, more than 460800 pixels of the screen
        // must differ from it.
        const Steps cleared{[](SoftwarePainter& painter) { painter.Clear(Color::Rgb(0)); }};
        EXPECT_GT(Differing(plain, Replayed(cleared, size, LaneCount::One).front()), size.x * size.y / 2)
            << screen.m_What << " is nearly blank";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LanesOnScreens, testing::Values(Pixels(1280, 720), Pixels(1024, 768)),
                         [](const testing::TestParamInfo<Pixels>& size) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are joined by an x, as in 1280x720.
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

}  // namespace
}  // namespace crownlane
