#include <benchmark/benchmark.h>

#include "platform/tween/TweenEngine.h"
#include "support/HeadlessWorld.h"

// One frame of a 300-object scene with 100 tweens running on every third object: moves, scales and
// turns over every ease, ping-ponging so that none ever ends.
static void BM_FrameWithHundredTweens(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    std::vector<nk::Object*> objects;
    for (int i = 0; i < 300; ++i) objects.push_back(w->createObject("o" + std::to_string(i)));
    for (int i = 0; i < 100; ++i) {
        nk::Object* o = objects[size_t(i) * 3];
        const nk::TweenDef def{.x = 2, .y = 1, .time = 0.5f + 0.01f * float(i), .ease = nk::Ease(i % nk::kEaseCount),
                               .loop = nk::LoopType::pingPong};
        switch (i % 3) {
            case 0: nk::Tween::MoveTo(o, def); break;
            case 1: nk::Tween::ScaleTo(o, def); break;
            default: nk::Tween::RotateTo(o, def); break;
        }
    }
    w.step();
    for (auto _ : state) w.step();
}
BENCHMARK(BM_FrameWithHundredTweens);
