#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/backend/sdl/SdlOffscreen.h"
#include "platform/core/Object.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/HeadlessWorld.h"

namespace {

constexpr nk::Vec2 kFullHd{1920, 1080};

testing_support::HeadlessOptions fullHd() {
    testing_support::HeadlessOptions options;
    options.screen = kFullHd;
    return options;
}

// Frames drawn offscreen at 1080p; none, and the benchmark skipped with the reason, without a renderer.
std::unique_ptr<nk::SdlOffscreen> openOffscreen(nk::World& world, benchmark::State& state) {
    std::string error;
    auto frames = nk::SdlOffscreen::open(world, kFullHd, error);
    if (!frames) state.SkipWithError(error.c_str());
    return frames;
}

nk::SpriteRenderer* addSprite(nk::World& world, const std::string& name, const std::string& sprite, nk::Vec3 at,
                              int order) {
    auto* r = world.createObject(name)->addComponent<nk::SpriteRenderer>();
    r->object().setPosition(at);
    r->sprite.id = world.sprites().idOf(sprite);
    r->sortingOrder = order;
    return r;
}

void addSparkles(nk::World& world, const std::string& name, nk::Vec3 at, const char* sprite) {
    auto* p = world.createObject(name)->addComponent<nk::ParticleSystem>();
    p->object().setPosition(at);
    if (sprite) p->sprite.id = world.sprites().idOf(sprite);
    p->rate = 200;  // with a 1.5 s life: about 300 alive
    p->lifetime = 1.5f;
    p->speed = 3;
    p->direction = 90;
    p->spread = 60;
    p->gravity = {0, -3};
    p->startSize = 0.3f;
    p->endSize = 0.1f;
    p->spin = 120;
    p->sortingOrder = 5;
    p->Play();
}

// Drawing, offscreen and without a present, a busy frame of the game's own SVG art at 1080p: the
// kitchen, 60 turned, scaled and faded sprites, two particle effects of about 300 live particles
// each, three coins flying to the counter; each frame finished with glFinish. Its fill is not the
// busy kitchen workload's (bigger pictures, nothing moves): bench/busy-kitchen is that, paired
// with the plain SDL2 program by tools/busy-kitchen.sh.
void BM_DrawSvgSceneOffscreen(benchmark::State& state) {
    testing_support::HeadlessWorld w(fullHd());
    auto frames = openOffscreen(w.world(), state);
    if (!frames) return;
    addSprite(w.world(), "kitchen", "bg_kitchen", {}, -10);
    const char* pictures[] = {"pasta_1", "pasta_2", "pasta_3", "egg",  "milk",
                              "flour",   "coin",    "star",    "salt", "bowl_front"};
    for (int i = 0; i < 60; ++i) {
        auto* r = addSprite(w.world(), "item" + std::to_string(i), pictures[i % 10],
                            {-5.5f + float(i % 10) * 1.2f, -2.8f + float(i / 10) * 1.1f, 0}, i % 4);
        r->object().setEulerAngles({0, 0, float(i * 23 % 360)});
        const float scale = 0.5f + float(i % 5) * 0.2f;
        r->object().setLocalScale({scale, scale, 1});
        r->color.a = 0.4f + float(i % 3) * 0.3f;
    }
    addSparkles(w.world(), "stars", {-3, -1, 0}, "star");
    addSparkles(w.world(), "salt", {3, -1, 0}, nullptr);
    nk::Object* coins[3];
    for (int i = 0; i < 3; ++i) coins[i] = &addSprite(w.world(), "coin" + std::to_string(i), "coin", {}, 20)->object();
    w.advanceSeconds(2);  // the particle effects reach their steady number

    nk::SdlCanvas& canvas = frames->canvas();
    canvas.draw(w.world());  // rasterise every picture once, outside the timing
    canvas.finish();
    size_t particles = 0;
    int frame = 0;
    for (auto _ : state) {
        const float t = float(frame++ % 60) / 60;
        for (int i = 0; i < 3; ++i) coins[i]->setPosition({-5 + 10 * t, 3 - 5 * t * t + float(i) * 0.4f, 0});
        w.step();
        canvas.draw(w.world());
        canvas.finish();
    }
    for (auto* c : w->components())
        if (auto* p = dynamic_cast<nk::ParticleSystem*>(c)) particles += p->particles().size();
    state.counters["particles"] = double(particles);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(canvas.renderer(), &info) == 0) state.SetLabel(info.name);
}
BENCHMARK(BM_DrawSvgSceneOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// Drawing, offscreen at 1080p, the menu with its rate-us card open: a pop-up's veil over the whole
// screen, the card and its words above it.
void BM_DrawMenuWithItsCardOpenOffscreen(benchmark::State& state) {
    testing_support::HeadlessWorld w(fullHd());
    auto frames = openOffscreen(w.world(), state);
    if (!frames) return;
    w->prefs().setInt("RateUsPanel", 1);  // the menu opens no card itself
    w->loadSceneNow("MainMenu");
    w.advanceSeconds(2);  // the buttons are in
    w->find("RateUsPanel")->setActive(true);
    w.advanceSeconds(1);
    nk::SdlCanvas& canvas = frames->canvas();
    canvas.draw(w.world());  // rasterise every picture once, outside the timing
    canvas.finish();
    for (auto _ : state) {
        w.step();
        canvas.draw(w.world());
        canvas.finish();
    }
}
BENCHMARK(BM_DrawMenuWithItsCardOpenOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
