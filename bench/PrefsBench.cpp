#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "support/HeadlessWorld.h"

// Saving a store of 100 keys: what a lock change or going to the background costs, fsyncs included.
static void BM_SavePrefsOf100Keys(benchmark::State& state) {
    testing_support::TempDir dir;
    nk::PrefStore store(dir.path(), [](const std::string&) {});
    for (int i = 0; i < 100; ++i) store.setInt("Lock Object " + std::to_string(i), i * 7);
    for (auto _ : state)
        if (!store.save()) state.SkipWithError("save failed");
}
BENCHMARK(BM_SavePrefsOf100Keys)->Unit(benchmark::kMicrosecond);

// A frame in which the world writes the coins just earned (at most two frames a second do this):
// the cost the child's frame carries, an otherwise empty world stepped once.
static void BM_FrameThatWritesChangedCoins(benchmark::State& state) {
    testing_support::TempDir dir;
    nk::Engine engine({.dataDir = dir.path(), .logFile = "/dev/null"});
    nk::World& world = engine.world();
    for (int i = 0; i < 100; ++i) world.prefs().setInt("Lock Object " + std::to_string(i), i * 7);
    int coins = 0;
    for (auto _ : state) {
        world.prefs().setInt("TotalScore", ++coins);
        world.step(0.5f);  // half a second since the last write: this frame writes
    }
    if (world.prefs().unsaved()) state.SkipWithError("the frame did not write the store");
}
BENCHMARK(BM_FrameThatWritesChangedCoins)->Unit(benchmark::kMicrosecond);
