#include <benchmark/benchmark.h>

#include "base/Files.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

/// All 38 tables, from their files. The budget is 50 ms in an optimised build.
void LoadAllTables(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        GameTableManager tables(ContentFolder());
        tables.LoadGameTable();
        benchmark::DoNotOptimize(tables.m_WBT.SlotCount());
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crownlane
