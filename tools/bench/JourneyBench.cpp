#include <benchmark/benchmark.h>

#include <chrono>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Steps.h"

namespace crownlane {
namespace {

using FrameTime = std::chrono::steady_clock::duration;

const std::filesystem::path kJourneyFolder = std::filesystem::path(CROWNLANE_TESTS_DIR) / "journeys";
/// No frame may take longer, not even one in which a window opens or a wave arrives.
constexpr FrameTime kFrameBudget = std::chrono::milliseconds(33);
const Journey::Step kStart{0, "the start"};

double Milliseconds(FrameTime time) { return std::chrono::duration<double, std::milli>(time).count(); }

/// Plays the journey's first variant at the window size of the two arguments, painting every frame as the window does.
/// The time is that of its longest frame, and the label tells the step that it came in.
void JourneyFrames(benchmark::State& state, const std::filesystem::path& file) {
    const Journey journey = Journey::Parse(ReadFile(file).value());
    const Journey::Step* step = &kStart;
    FrameTime longest{};
    const Journey::Step* longestStep = &kStart;
    int frames = 0;
    int late = 0;
    DriveOptions options = journey.Variants({}).front();
    options.m_Size = Pixels(state.range(0), state.range(1));
    options.m_OnPaintedFrame = [&](FrameTime taken) {
        ++frames;
        late += taken > kFrameBudget;
        if (taken > longest) std::tie(longest, longestStep) = std::tuple(taken, step);
    };
    const int errorsBefore = LoggedErrorCount();
    for ([[maybe_unused]] auto run : state) {
        step = longestStep = &kStart;
        longest = {};
        Driver driver(options);
        try {
            for (const Journey::Step& next : journey.m_Steps) {
                step = &next;
                RunStep(driver, next.m_Text);
            }
        } catch (const StepFailed& fault) {
            state.SkipWithError(Format("line {0}: {1}: {2}", step->m_Line, step->m_Text, fault.what()).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(longest).count());
    }
    if (LoggedErrorCount() != errorsBefore) state.SkipWithError("the game logged an error");
    state.counters["LongestMs"] = Milliseconds(longest);
    state.counters["Line"] = longestStep->m_Line;
    state.counters["Frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["Over33ms"] = benchmark::Counter(late, benchmark::Counter::kAvgIterations);
    state.SetLabel(longestStep->m_Text);
}

/// One benchmark for each journey, so that a new one is measured as soon as it is written.
const bool kRegistered = [] {
    for (const std::filesystem::path& file : Journey::FilesIn(kJourneyFolder)) {
        benchmark::RegisterBenchmark(("JourneyFrames/" + file.stem().string()).c_str(), JourneyFrames, file)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->ArgNames({"width", "height"})
            ->Args({1280, 720})
            ->Args({1920, 1080});
    }
    return true;
}();

}  // namespace
}  // namespace crownlane
