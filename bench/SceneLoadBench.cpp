#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/scenes/SceneLoader.h"
#include "support/HeadlessWorld.h"

// A scene file of 300 objects: sprites, colliders, a tree two levels deep, references by name.
static nlohmann::json sceneOf300() {
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < 300; ++i) {
        nlohmann::json o = {{"name", "item" + std::to_string(i)},
                            {"position", {i % 20 * 0.5, i / 20 * 0.4}},
                            {"components",
                             {{{"type", "SpriteRenderer"}, {"sprite", "coin"}, {"sortingOrder", i % 7}},
                              {{"type", "BoxCollider"}, {"size", {0.6, 0.6, 0.2}}}}}};
        if (i % 10) o["parent"] = "item" + std::to_string(i - i % 10);
        objects.push_back(o);
    }
    return {{"objects", objects}};
}

static void BM_LoadSceneOf300Objects(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    const nlohmann::json scene = sceneOf300();
    const std::string text = scene.dump();
    for (auto _ : state) {
        w->scenes().build(nlohmann::json::parse(text), "bench.json");  // parsing is part of a load
        state.PauseTiming();
        for (auto& o : w->objects())
            if (!o->parent() && o->name().rfind("item", 0) == 0) w->destroy(o.get());
        w.step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSceneOf300Objects)->Unit(benchmark::kMicrosecond);

// A world for the game's own scenes: they bring their camera.
static testing_support::HeadlessOptions gameScenes() {
    testing_support::HeadlessOptions options;
    options.camera = false;
    return options;
}

// The game's real scenes, as a scene change loads them (the pictures are the renderer's, not here).
static void BM_LoadGameScene(benchmark::State& state, const char* scene) {
    testing_support::HeadlessWorld w(gameScenes());
    for (auto _ : state) w->loadSceneNow(scene);
}
BENCHMARK_CAPTURE(BM_LoadGameScene, MainMenu, "MainMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadGameScene, Selection, "Selection")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadGameScene, MixingScene, "MixingScene")->Unit(benchmark::kMicrosecond);

// One frame of the busiest step's logic without drawing: the mixing step a second after it opened,
// its hints nudging, its tweens and sequences running.
static void BM_FrameOfMixingScene(benchmark::State& state) {
    testing_support::HeadlessWorld w(gameScenes());
    w->loadSceneNow("MixingScene");
    w.advanceSeconds(1);
    for (auto _ : state) w.step();
}
BENCHMARK(BM_FrameOfMixingScene)->Unit(benchmark::kMicrosecond);
