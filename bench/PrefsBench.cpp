#include <benchmark/benchmark.h>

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
