#include <benchmark/benchmark.h>

#include "app/autoplay/Autoplay.h"
#include "support/HeadlessWorld.h"

// The headless autoplay as the game binary runs it with --headless --autoplay: from the boot scene
// through every step that is built, as fast as the machine goes, 1/60 s of game time a frame.
// "game_per_real" is how many seconds of game one second of this machine plays.
static void BM_AutoplayFromBootThroughTheBuiltSteps(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        testing_support::HeadlessWorld w;
        noodle::Autoplay player(std::nullopt);
        w->loadSceneNow("Boot");
        while (!player.finished() && w->time().time < 600) {
            nk::Input input;
            player.drive(w.world(), input);
            w->setInput(input);
            w->step(testing_support::HeadlessWorld::kStep);
        }
        gameSeconds += w->time().time;
    }
    state.counters["game_per_real"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s"] = gameSeconds / double(state.iterations());
}
BENCHMARK(BM_AutoplayFromBootThroughTheBuiltSteps)->Unit(benchmark::kMillisecond);
