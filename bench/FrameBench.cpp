#include <benchmark/benchmark.h>

#include "support/HeadlessWorld.h"

// One frame of a scene of 300 plain objects: the floor of the frame step's cost.
static void BM_FrameOfPlainScene(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    for (int i = 0; i < 300; ++i) w->createObject("o" + std::to_string(i));
    for (auto _ : state) w.step();
}
BENCHMARK(BM_FrameOfPlainScene);
