/*
 * Times one world step of a crowded headless scene, so that tweens, colliders, sequences and the
 * held pointer are paid for together. The scene is built once, before the timing loop, and every
 * iteration steps that same world on from where the last one left it. For this reason the tweens
 * ping-pong and the sequences never return: the load must not thin out, however many iterations
 * the library chooses to run.
 */
#include <benchmark/benchmark.h>

#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sequence/Sequence.h"
#include "platform/tween/TweenEngine.h"
#include "support/HeadlessWorld.h"

namespace {

// A step controller's kind of sequence: waits, moves something, waits again, for ever.
struct Pacer : nk::Component {
    nk::Sequence pace() {
        for (;;) {
            co_await nk::Wait(0.25);
            object().setLocalPosition(object().localPosition() + nk::Vec3{0.01f, 0, 0});
            co_await nk::NextFrame();
        }
    }
};

}  // namespace

// One frame of a busy scene: 300 objects, 100 live tweens, 30 colliders (2 of them triggers that
// the others pass through), 10 running sequences and a held pointer.
static void BM_FrameOfBusyScene(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    std::vector<nk::Object*> objects;
    for (int i = 0; i < 300; ++i) {
        nk::Object* o = w->createObject("o" + std::to_string(i));
        o->setLocalPosition({float(i % 20) * 0.6f - 6, float(i / 20) * 0.45f - 3.4f, 0});
        o->addComponent<nk::SpriteRenderer>()->sortingOrder = i % 5;
        objects.push_back(o);
    }
    for (int i = 0; i < 30; ++i) {
        auto* c = objects[size_t(i) * 10]->addComponent<nk::BoxCollider>();
        c->size = {0.5f, 0.5f, 0.2f};
        c->isTrigger = i < 2;
        if (i < 2) c->size = {4, 4, 1};
    }
    for (int i = 0; i < 100; ++i) {
        // Every third object, so the last tween lands on object 297.
        nk::Object* o = objects[size_t(i) * 3];
        const nk::TweenDef def{.x = 1.2f, .y = 1.2f, .time = 0.7f + 0.01f * float(i), .loop = nk::LoopType::pingPong};
        if (i % 3 == 0) nk::Tween::ScaleTo(o, def);
        else if (i % 3 == 1) nk::Tween::RotateTo(o, {.z = 90, .time = 1, .loop = nk::LoopType::pingPong});
        else nk::Tween::MoveTo(o, {.x = o->position().x + 0.5f, .time = 1.3f, .loop = nk::LoopType::pingPong});
    }
    for (int i = 0; i < 10; ++i) {
        // Indices run from 1 to 262, within the 300 objects.
        auto* p = objects[size_t(i) * 29 + 1]->addComponent<Pacer>();
        p->StartSequence(p->pace());
    }
    // Pressed once and never released, so the pointer stays down in every timed frame.
    w.pressAt({0, 0, 0});
    for (auto _ : state) w.step();
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);
