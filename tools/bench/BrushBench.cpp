#include <benchmark/benchmark.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/draw/lanes/Brush.h"

namespace crownlane {
namespace {

/// A picture of noisy colours, opaque within a disc and clear around it, as a figure's part is.
Image NoisyDisc(int side) {
    Image image(Pixels(side, side));
    std::mt19937 random(1);
    const float radius = side / 2.2f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 away = Vec2(x, y) - Vec2(side / 2.0f);
            const std::uint32_t colour = random() & 0xffffff;
            image.Row(y)[x] = glm::dot(away, away) < radius * radius ? 0xff000000 | colour : 0;
        }
    }
    return image;
}

/// A picture of 110 x 110 pixels, turned 2 degrees and shrunk a hundredth as the title's heroes' parts are, sampled
/// into 100 rows of 100 pixels, in pieces of the argument's length: 10,000 samples.
void TurnedRows(benchmark::State& state) {
    const int piece = static_cast<int>(state.range(0));
    const Image picture = NoisyDisc(110);
    std::vector<std::uint32_t> frame(256 * 256, 0xff336699);
    const float angle = 2 * std::numbers::pi_v<float> / 180;
    const Vec2 across = Vec2(std::cos(angle), std::sin(angle)) * 1.01f;
    const Vec2 down(-across.y, across.x);
    const Pixels step = glm::round(across * 65536.0f);
    const Brush brush(kWhite, Blend::Normal);
    for ([[maybe_unused]] auto run : state) {
        for (int y = 0; y < 100; ++y) {
            const Pixels start = glm::round((Vec2(6, 2) + down * static_cast<float>(y)) * 65536.0f);
            for (int x = 0; x < 100; x += piece) {
                brush.LayTurned({.m_Ground = frame.data() + (y + 20) * 256 + 20 + x,
                                 .m_Image = &picture,
                                 .m_At = start + step * x,
                                 .m_Step = step,
                                 .m_Count = std::min(piece, 100 - x)});
            }
        }
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(TurnedRows)->Unit(benchmark::kMicrosecond)->ArgName("piece")->Arg(100)->Arg(55);

}  // namespace
}  // namespace crownlane
