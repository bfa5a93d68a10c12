#include <benchmark/benchmark.h>

#include "platform/physics/BoxCollider.h"
#include "support/HeadlessWorld.h"

namespace {
struct FollowPointer : nk::Component {
    void OnPointerDrag() override {
        const nk::Vec3 p = world().mainCamera()->screenToWorldPoint(world().input().pointer.position);
        object().setPosition(p);
    }
};
}  // namespace

// One frame of a kitchen table: 28 ingredients, 2 bowls (triggers), one ingredient held and dragged
// to and fro across a bowl, so ray casts, drags and trigger checks all run.
static void BM_FrameWith30CollidersAndPointerHeld(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    for (int i = 0; i < 30; ++i) {
        nk::Object* o = w->createObject("item" + std::to_string(i));
        o->setPosition({float(i % 10) * 1.2f - 5.4f, float(i / 10) * 1.5f - 1.5f, 0});
        auto* box = o->addComponent<nk::BoxCollider>();
        box->isTrigger = i == 4 || i == 15;
        if (i == 0) o->addComponent<FollowPointer>();
    }
    w.pressAt({-5.4f, -1.5f, 0});
    w.step();
    int frame = 0;
    for (auto _ : state) {
        w.moveTo({-5.4f + float(frame++ % 120) * 0.05f, -1.5f, 0});
        w.step();
    }
}
BENCHMARK(BM_FrameWith30CollidersAndPointerHeld);
