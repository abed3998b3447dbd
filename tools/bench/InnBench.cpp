#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/scene/Scene.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "lobby/inn/INNWindowManager.h"
#include "platform/draw/OffscreenCanvas.h"
#include "tables/CharacterManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

constexpr size_t kFullInn = 220;
constexpr int kFirstSpareIndex = 100'000;

/// False when some of the picture is still to come.
bool DrawFrame(Driver& game) {
    game.Frame();
    RasterCanvas& canvas = game.GetCanvas().BeginFrame(RasterCanvas::Quality::Moving);
    game.GetScene().Draw(canvas);
    return canvas.IsComplete();
}

void DrawUntilComplete(Driver& game) {
    while (!DrawFrame(game)) continue;
}

void EnterLobbyWithFullInn(Driver& game) {
    game.Run("login");
    Main::m_OptionWindow->m_ShowedTutorial.fill(true);
    CharacterManager& roster = *Main::m_CharacterManager;
    for (int i = 0; roster.m_CharInven.size() < kFullInn; ++i) {
        const auto twin = std::make_shared<CharInvenData>(*roster.m_CharInven[i]);
        twin->m_UniqueIndex = kFirstSpareIndex + i;
        roster.AddInvenChar(twin);
    }
    DrawUntilComplete(game);
}

/// From the press to the first drawn frame; the budget is 50 ms. The very first opening of a run also rasterises the
/// inn's pictures and texts, over a few frames, and is reported apart.
void InnOpen(benchmark::State& state) {
    Driver game({.m_Veteran = true});
    EnterLobbyWithFullInn(game);
    std::chrono::duration<double> untilComplete{};
    const auto visit = [&] {
        const auto pressed = std::chrono::steady_clock::now();
        Main::m_INNWindowManager->OpenWindow();
        DrawFrame(game);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - pressed;
        DrawUntilComplete(game);
        untilComplete = std::chrono::steady_clock::now() - pressed;
        game.Run("back");
        DrawUntilComplete(game);
        return taken.count();
    };
    state.counters["FirstOpenMs"] = visit() * 1000;
    state.counters["FirstCompleteMs"] = untilComplete.count() * 1000;
    for (auto _ : state) state.SetIterationTime(visit());
}

BENCHMARK(InnOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
}  // namespace crownlane
