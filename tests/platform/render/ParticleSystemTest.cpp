/*
 * Runs a particle system in a headless world without drawing anything and checks how many
 * particles live, where they are and how they look. Most tests get a quiet emitter from the
 * helper, set the fields under test, call Play and step the world, so the expected counts follow
 * from frame arithmetic at 60 frames a second. Play emits the burst at once, while the rate adds
 * particles as frames pass. The last test builds its emitter from scene JSON instead, so it covers
 * the field names and the start on awake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/ParticleSystem.h"
#include "platform/scenes/SceneLoader.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessWorld;

namespace {

// A system on an object at `at`, with no emission of its own until the test sets it.
nk::ParticleSystem* systemAt(HeadlessWorld& w, nk::Vec3 at = {1, 2, 0}) {
    nk::Object* o = w->createObject("sprinkler");
    o->setPosition(at);
    auto* ps = o->addComponent<nk::ParticleSystem>();
    // With both at zero, a test that sets a burst can count exact particles and one that sets a
    // direction can predict the exact velocity.
    ps->rate = 0;
    ps->spread = 0;
    return ps;
}

// Counter-clockwise from the x axis, between -180 and 180, so angles around straight up (90)
// compare without a wrap.
float degreesOf(nk::Vec3 v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>; }

}  // namespace

TEST(ParticleSystem, ABurstEmitsThatManyAtOnceUpToTheLimit) {
    struct Case {
        int burst, maxParticles;
        size_t expected;
    };
    // No step comes between Play and the count, so the burst must be emitted inside Play itself. A
    // burst of 12 with room for 5 is cut to 5.
    for (const Case c : {Case{12, 500, 12}, Case{12, 5, 5}, Case{0, 500, 0}}) {
        SCOPED_TRACE(c.burst);
        HeadlessWorld w;
        nk::ParticleSystem* ps = systemAt(w);
        ps->burst = c.burst;
        ps->maxParticles = c.maxParticles;
        ps->Play();
        EXPECT_EQ(ps->particles().size(), c.expected);
        for (const nk::Particle& p : ps->particles()) EXPECT_EQ(p.position, (nk::Vec3{1, 2, 0}));
    }
}

TEST(ParticleSystem, StopEndsEmissionAndLiveParticlesFinishTheirLife) {
    HeadlessWorld w;
    nk::ParticleSystem* ps = systemAt(w);
    ps->rate = 60;  // one a frame
    ps->lifetime = 0.5f;
    ps->Play();
    w.advanceFrames(10);
    EXPECT_EQ(ps->particles().size(), 10u);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // The particle made on frame 9 has now lived 30 frames, its full half second, and is gone; the
    // one from frame 10 has lived 29.
    w.advanceFrames(29);
    EXPECT_EQ(ps->particles().size(), 1u) << "the youngest, made on the last frame before Stop, lives 30 frames";
    w.step();
    EXPECT_TRUE(ps->particles().empty());
    w.advanceFrames(30);
    EXPECT_TRUE(ps->particles().empty());
}

TEST(ParticleSystem, EmissionWithADurationEndsByItself) {
    HeadlessWorld w;
    nk::ParticleSystem* ps = systemAt(w);
    ps->rate = 60;
    ps->duration = 0.5f;
    // Far longer than the 60 frames of this test, so no particle dies and the count at the end is
    // the number emitted: one a frame for 30 frames.
    ps->lifetime = 5;
    ps->Play();
    w.advanceFrames(29);
    EXPECT_TRUE(ps->isPlaying());
    w.step();
    EXPECT_FALSE(ps->isPlaying());
    w.advanceFrames(30);
    EXPECT_EQ(ps->particles().size(), 30u);
    ps->Play();  // playing again starts a fresh emission
    EXPECT_TRUE(ps->isPlaying());
}

TEST(ParticleSystem, SizeAndOpacityGoFromStartToEndOverTheLifetime) {
    HeadlessWorld w;
    nk::ParticleSystem* ps = systemAt(w);
    ps->burst = 1;
    ps->lifetime = 1;
    ps->startSize = 0.2f;
    ps->endSize = 1;
    ps->startAlpha = 1;
    ps->endAlpha = 0;
    ps->color = {1, 0.5f, 0, 0.8f};
    ps->Play();
    ASSERT_EQ(ps->particles().size(), 1u);
    EXPECT_FLOAT_EQ(ps->particles()[0].size, 0.2f);
    EXPECT_FLOAT_EQ(ps->particles()[0].color.a, 0.8f);
    // Halfway through the life: the size is 0.2 + (1 - 0.2) / 2 = 0.6, and the opacity 0.8 * 0.5 =
    // 0.4.
    w.advanceFrames(30);
    const nk::Particle& p = ps->particles().at(0);
    EXPECT_NEAR(p.size, 0.6f, 1e-4);
    EXPECT_NEAR(p.color.a, 0.4f, 1e-4) << "the colour's own opacity times the particle's";
    EXPECT_EQ(p.color.g, 0.5f);
    w.advanceFrames(29);
    EXPECT_EQ(ps->particles().size(), 1u);
    w.step();
    EXPECT_TRUE(ps->particles().empty()) << "a one-second particle is gone after 60 frames";
}

TEST(ParticleSystem, ParticlesFlyInTheirDirectionWithinTheSpreadAndFallWithGravity) {
    HeadlessWorld w;
    nk::ParticleSystem* ps = systemAt(w, {0, 0, 0});
    ps->lifetime = 3;
    ps->speed = 2;
    ps->direction = 0;
    ps->burst = 1;
    ps->Play();
    w.advanceSeconds(1);
    const nk::Particle& thrown = ps->particles().at(0);
    EXPECT_NEAR(thrown.position.x, 2, 1e-3);
    EXPECT_NEAR(thrown.velocity.y, -4, 1e-3) << "the default gravity pulls down at 4 units/s²";
    // Half of 4 times one second squared is a fall of 2. The tolerance is wide because motion is
    // added up frame by frame: moving by each frame's end speed alone would be off by about 0.033.
    EXPECT_NEAR(thrown.position.y, -2, 0.05);

    HeadlessWorld spread;
    ps = systemAt(spread);
    ps->gravity = {0, 0};
    ps->direction = 90;
    // The spread counts to either side of the direction, so 90 with 30 allows 60 to 120.
    ps->spread = 30;
    ps->burst = 200;
    ps->Play();
    // Starting beyond both ends lets the first particle replace both values.
    float lowest = 180, highest = -180;
    for (const nk::Particle& p : ps->particles()) {
        lowest = std::min(lowest, degreesOf(p.velocity));
        highest = std::max(highest, degreesOf(p.velocity));
        EXPECT_NEAR(p.velocity.length(), 2, 1e-4);
    }
    EXPECT_GE(lowest, 60 - 1e-3);
    EXPECT_LE(highest, 120 + 1e-3);
    EXPECT_LT(lowest, 70) << "the spread is used, not just its middle";
    EXPECT_GT(highest, 110);
}

TEST(ParticleSystem, ParticlesLiveInTheWorldAndStartInsideTheEmitArea) {
    HeadlessWorld w;
    nk::ParticleSystem* ps = systemAt(w, {1, 2, 0});
    // The area is a full width and height centred on the emitter, so 2 x 1 allows 1 unit sideways
    // and half a unit up or down.
    ps->emitArea = {2, 1};
    ps->speed = 0;
    ps->gravity = {0, 0};
    ps->burst = 100;
    ps->Play();
    for (const nk::Particle& p : ps->particles()) {
        EXPECT_LE(std::abs(p.position.x - 1), 1.0f);
        EXPECT_LE(std::abs(p.position.y - 2), 0.5f);
    }
    // A copy, not a reference, or the check after the step would compare the particle with itself.
    const nk::Vec3 before = ps->particles()[0].position;
    ps->object().setPosition({-3, -3, 0});
    w.step();
    EXPECT_EQ(ps->particles()[0].position, before) << "moving the emitter leaves live particles where they are";
}

TEST(ParticleSystem, TheSameSeedEmitsTheSameParticles) {
    // Builds a new world for a seed and flattens its particles into one list of numbers. Nothing
    // carries over between runs, so equal seeds must give exactly equal floats, with no tolerance.
    auto run = [](uint64_t seed) {
        testing_support::HeadlessOptions options;
        options.seed = seed;
        HeadlessWorld w(options);
        nk::ParticleSystem* ps = systemAt(w);
        ps->rate = 30;
        ps->burst = 5;
        ps->spread = 45;
        ps->spin = 90;
        ps->emitArea = {1, 1};
        ps->Play();
        w.advanceFrames(20);
        std::vector<float> state;
        for (const nk::Particle& p : ps->particles())
            state.insert(state.end(), {p.position.x, p.position.y, p.velocity.x, p.rotation});
        return state;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(ParticleSystem, EverySettingIsASceneFieldAndPlayOnAwakeStartsIt) {
    HeadlessWorld w;
    w->scenes().build(nlohmann::json::parse(R"({"objects": [{"name": "salt", "components": [{"type": "ParticleSystem",
        "sprite": "coin", "sortingOrder": 7, "rate": 5, "burst": 3, "duration": 2, "lifetime": 0.5, "speed": 1,
        "direction": 45, "spread": 10, "gravity": [0, -1], "startSize": 0.1, "endSize": 0.3, "startAlpha": 0.9,
        "endAlpha": 0.2, "color": [1, 0, 0], "spin": 30, "emitArea": [1, 2], "playOnAwake": true,
        "maxParticles": 50}]}]})"),
                      "test.json");
    const auto* ps = w->find("salt")->getComponent<nk::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(ps->sprite);
    EXPECT_EQ(ps->sortingOrder, 7);
    EXPECT_EQ(ps->rate, 5);
    EXPECT_EQ(ps->duration, 2);
    EXPECT_EQ(ps->lifetime, 0.5f);
    EXPECT_EQ(ps->speed, 1);
    EXPECT_EQ(ps->direction, 45);
    EXPECT_EQ(ps->spread, 10);
    EXPECT_EQ(ps->gravity, (nk::Vec2{0, -1}));
    EXPECT_EQ(ps->startSize, 0.1f);
    EXPECT_EQ(ps->endSize, 0.3f);
    EXPECT_EQ(ps->startAlpha, 0.9f);
    EXPECT_EQ(ps->endAlpha, 0.2f);
    // The scene gives three numbers; the opacity left out becomes 1.
    EXPECT_EQ(ps->color, (nk::Color{1, 0, 0, 1}));
    EXPECT_EQ(ps->spin, 30);
    EXPECT_EQ(ps->emitArea, (nk::Vec2{1, 2}));
    EXPECT_EQ(ps->maxParticles, 50);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particles().size(), 3u) << "the burst of the Play on awake";
}
