#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

#include "engine/scene/Scene.h"
#include "platform/draw/OffscreenCanvas.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

void DrawnFrame(Driver& driver) {
    driver.Frame();
    driver.GetScene().Draw(driver.GetCanvas().BeginFrame(RasterCanvas::Quality::Moving));
    benchmark::DoNotOptimize(driver.GetCanvas().Frame());
}

/// A veteran's lobby at the window size of its two arguments, stepped and painted. The budget is 8 ms at 1920 x 1080.
void LobbyFrame(benchmark::State& state) {
    Driver driver({.m_Veteran = true, .m_Size = Pixels(state.range(0), state.range(1))});
    driver.Run("login");
    for (int frame = 0; frame < kFramesPerSecond; ++frame) DrawnFrame(driver);
    for ([[maybe_unused]] auto run : state) DrawnFrame(driver);
}
BENCHMARK(LobbyFrame)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"width", "height"})
    ->Args({1280, 720})
    ->Args({1920, 1080});

/// The title's heroes breathe in loops of 2.8 s; after two of them their poses come back.
constexpr int kTitleLoopsFrames = 6 * kFramesPerSecond;

/// The title screen, stepped and painted as the window paints it, at 1280 x 720. Its time is that of all the
/// process's threads. The idle window's budget, 3% of a core, is 1 ms of each frame.
void TitleFrame(benchmark::State& state) {
    Driver driver;
    for (int frame = 0; frame < kTitleLoopsFrames; ++frame) DrawnFrame(driver);
    for ([[maybe_unused]] auto run : state) DrawnFrame(driver);
}
BENCHMARK(TitleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

/// The process's processor time so far, all its threads', in milliseconds.
double ProcessMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The title screen as the idle window paints it: a frame, then a sleep until the next is due. As in the window, the
/// caches go cold in between, and a frame costs about twice what `TitleFrame` says. The budget, 3% of a core, is 1 ms
/// of each frame, in the time of all the process's threads. The median frame, `median_ms`, is not pulled up by the
/// few frames that the machine interrupts.
void TitleIdle(benchmark::State& state) {
    Driver driver;
    // Twice the heroes' loop, so that the painter has kept the samples of their poses, as it has 20 s after the start.
    for (int frame = 0; frame < kTitleLoopsFrames; ++frame) DrawnFrame(driver);
    auto due = std::chrono::steady_clock::now();
    std::vector<double> frames;
    for ([[maybe_unused]] auto run : state) {
        const double start = ProcessMilliseconds();
        DrawnFrame(driver);
        frames.push_back(ProcessMilliseconds() - start);
        due += std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
        std::this_thread::sleep_until(due);
    }
    std::ranges::nth_element(frames, frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2));
    state.counters["median_ms"] = frames[frames.size() / 2];
}
BENCHMARK(TitleIdle)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(300);

/// The work from the title to the lobby's first picture, the server's included. The budget is 0.5 s.
void TitleToLobby(benchmark::State& state) {
    std::optional<Driver> driver;
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        driver.emplace(DriveOptions{.m_Veteran = true});
        state.ResumeTiming();
        driver->Run("login");
        DrawnFrame(*driver);
    }
}
BENCHMARK(TitleToLobby)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace crownlane
