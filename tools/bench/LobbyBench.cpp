#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "platform/draw/OffscreenCanvas.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

void DrawnFrame(Driver& driver) {
    driver.Frame();
    driver.GetScene().Draw(driver.GetCanvas().BeginFrame(RasterCanvas::Quality::Moving));
}

/// A veteran's lobby at 1280 x 720, stepped and painted. The budget is 8 ms.
void LobbyFrame(benchmark::State& state) {
    Driver driver({.m_Veteran = true});
    driver.Run("login");
    for (int frame = 0; frame < kFramesPerSecond; ++frame) DrawnFrame(driver);
    for ([[maybe_unused]] auto run : state) DrawnFrame(driver);
}
BENCHMARK(LobbyFrame)->Unit(benchmark::kMillisecond);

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
