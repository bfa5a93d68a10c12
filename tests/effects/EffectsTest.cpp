/*
 * Steps effect components through a headless world at 60 frames a second and checks the object's
 * position, scale or turn against values worked out for chosen frames. withEffect builds each
 * object through the component registry, so the tests need no effect header. A new world is made
 * for every table row, which keeps tweens and clocks of one case out of the next. Expected values
 * between two ends come from nk::lerp and nk::evaluateEase, while those at the ends are written
 * out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/tween/Ease.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessWorld;

namespace {

// Adds the effect by its registered name, as a scene file or another component would.
nk::Object* withEffect(HeadlessWorld& w, const std::string& effect, nk::Vec3 at = {}) {
    // The position is set before the component is added, so an effect that reads its starting
    // place on creation finds `at`. The name must be registered, because the result of find is
    // used directly.
    nk::Object* o = w->createObject("decoration");
    o->setPosition(at);
    o->addComponent(nk::ComponentRegistry::instance().find(effect)->create());
    return o;
}

// Two turns that differ by whole circles are the same turn.
float turnBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

// The frame counts from the moment the effect was added, not from the sample before. Lists must be
// in ascending order, since the tests advance by the difference between neighbours.
struct Sample {
    int frame;
    nk::Vec3 value;
};

void expectNear(nk::Vec3 actual, nk::Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

}  // namespace

TEST(Effect, ArrowsDriftAFifthOfAUnitFromWhereTheyStandAndBackOnceASecond) {
    const nk::Vec3 at{8.91f, -1.14f, 0.5f};
    struct Case {
        std::string effect;
        // Its z is 0 while the arrow starts at z 0.5, so the outward drift must flatten the depth
        // too; expectNear checks that at frames 15, 30 and 90.
        nk::Vec3 farEnd;
    };
    // The names don't give the direction: rightarrow drifts towards smaller x and LeftArrowEffect
    // towards larger x.
    for (const Case& c : {Case{"rightarrow", {8.71f, -1.14f, 0}}, Case{"LeftArrowEffect", {9.11f, -1.14f, 0}},
                          Case{"DownArrowEffect", {8.91f, -1.34f, 0}}, Case{"arrowneweffect", {8.71f, -1.34f, 0}}}) {
        HeadlessWorld w;
        nk::Object* arrow = withEffect(w, c.effect, at);
        // Both bounds start at the resting x, so an arrow that only moves down, such as
        // DownArrowEffect, must keep both at 8.91.
        float minX = at.x, maxX = at.x;
        for (int frame = 1; frame <= 120; ++frame) {
            w.step();
            minX = std::min(minX, arrow->position().x);
            maxX = std::max(maxX, arrow->position().x);
            if (frame == 15)
                expectNear(arrow->position(), nk::lerp(at, c.farEnd, nk::evaluateEase(nk::Ease::easeOutSine, 0.5f)),
                           c.effect + " half way, easing out");
            if (frame == 30 || frame == 90) expectNear(arrow->position(), c.farEnd, c.effect + " at its far end");
            if (frame == 60 || frame == 120) {
                EXPECT_NEAR(arrow->position().x, at.x, 1e-4) << c.effect << " back";
                EXPECT_NEAR(arrow->position().y, at.y, 1e-4) << c.effect << " back";
            }
        }
        EXPECT_NEAR(minX, std::min(at.x, c.farEnd.x), 1e-4) << c.effect << ": never past its ends";
        EXPECT_NEAR(maxX, std::max(at.x, c.farEnd.x), 1e-4) << c.effect << ": never past its ends";
    }
}

TEST(Effect, PulsesScaleTheirAxesOnlyAndComeBack) {
    struct Case {
        std::string effect;
        int framesOneWay;
        nk::Vec3 farEnd;
        nk::Ease ease;
    };
    for (const Case& c : {Case{"ArrowEffect", 12, {0.98f, 1, 1}, nk::Ease::linear},  // 0.02 at 0.1 a second: 0.2 s
                          Case{"IndicatorScale", 60, {0.8f, 0.8f, 1}, nk::Ease::linear},
                          Case{"ScaleBtnEffect", 30, {1.1f, 1.1f, 1}, nk::Ease::easeOutElastic}}) {
        HeadlessWorld w;
        nk::Object* o = withEffect(w, c.effect);
        // Half the frames and then the remainder add up to framesOneWay even for an odd count.
        // IndicatorScale, for example, reads 0.9 after 30 frames and 0.8 after 60.
        w.advanceFrames(c.framesOneWay / 2);
        expectNear(o->localScale(), nk::lerp({1, 1, 1}, c.farEnd, nk::evaluateEase(c.ease, 0.5f)),
                   c.effect + " half way");
        w.advanceFrames(c.framesOneWay - c.framesOneWay / 2);
        expectNear(o->localScale(), c.farEnd, c.effect + " one way");
        w.advanceFrames(c.framesOneWay);
        expectNear(o->localScale(), {1, 1, 1}, c.effect + " and back");
    }
}

TEST(Effect, TurnersStartFromTheirHeadStartAndTurnAtTheirPace) {
    struct Case {
        std::string effect;
        std::vector<Sample> turns;  // z turn after so many frames (0: right after it was added)
    };
    // At 60 frames a second, LoopRotate turns -45 degrees a second, and Rotation turns -20 from a
    // head start of +5: 5 - 200 = -195 after ten seconds. niddle crosses its 10 degrees in 42
    // frames, passing 0 at frame 21.
    const std::vector<Case> cases{
        {"LoopRotate", {{0, {0, 0, 0}}, {60, {0, 0, -45}}, {600, {0, 0, -450}}}},
        {"Rotation", {{0, {0, 0, 5}}, {60, {0, 0, -15}}, {600, {0, 0, -195}}}},
        {"ButtonEffect", {{0, {0, 0, 5}}, {6, {0, 0, 0.5f}}}},  // 45 degrees a second from +5 towards -5
        {"niddle", {{0, {0, 0, -5}}, {21, {0, 0, 0}}, {42, {0, 0, 5}}, {84, {0, 0, -5}}}},
    };
    for (const Case& c : cases) {
        HeadlessWorld w;
        nk::Object* o = withEffect(w, c.effect);
        int frame = 0;
        for (const Sample& s : c.turns) {
            // A sample at frame 0 advances nothing, so it reads the turn that adding the component
            // set by itself.
            w.advanceFrames(s.frame - frame);
            frame = s.frame;
            EXPECT_NEAR(turnBetween(s.value.z, o->eulerAngles().z), 0, 1e-3) << c.effect << " at frame " << frame;
        }
    }
}

TEST(Effect, ButtonEffectWigglesBetweenFiveDegreesEitherSide) {
    HeadlessWorld w;
    nk::Object* o = withEffect(w, "ButtonEffect");
    float low = 5, high = 5;
    for (int frame = 0; frame < 120; ++frame) {
        w.step();
        const float z = turnBetween(0, o->eulerAngles().z);
        low = std::min(low, z);
        high = std::max(high, z);
    }
    EXPECT_GE(low, -5 - 1e-3);
    // A frame turns 0.75 degrees, so the lowest angle seen may stop short of -5; this bound leaves
    // room for about one such step.
    EXPECT_LT(low, -4.2f);
    EXPECT_LE(high, 5 + 1e-3);
}

TEST(Effect, LoopRotateKeepsItsPaceAcrossTheEndOfEachLoop) {
    HeadlessWorld w;
    nk::Object* o = withEffect(w, "LoopRotate");
    float previous = o->eulerAngles().z;
    for (int frame = 1; frame <= 24 * 60 + 120; ++frame) {  // one loop lasts 1080 / 45 = 24 s
        w.step();
        const float now = o->eulerAngles().z;
        // turnBetween keeps a wrap such as 0 to 359.25 at -0.75. ASSERT ends the test at the first
        // bad frame instead of reporting hundreds.
        ASSERT_NEAR(turnBetween(previous, now), -0.75f, 1e-2) << "frame " << frame;
        previous = now;
    }
}

TEST(Effect, JellySquashesOnceThenSwingsBetweenItsTwoShapes) {
    HeadlessWorld w;
    nk::Object* o = withEffect(w, "jellyeffect");
    const float halfWay = nk::evaluateEase(nk::Ease::easeOutElastic, 0.5f);
    const nk::Vec3 squashed{0.9f, 1, 1}, stretched{1, 0.9f, 1};
    // The first squash takes 18 frames from the plain shape; each later leg takes 48, giving ends
    // at 66, 114 and 162. The half-way samples are 9 and 18 + 24 = 42. The plain shape is not
    // returned to.
    const std::vector<Sample> shapes{{9, nk::lerp({1, 1, 1}, squashed, halfWay)},
                                     {18, squashed},
                                     {42, nk::lerp(squashed, stretched, halfWay)},
                                     {66, stretched},
                                     {114, squashed},
                                     {162, stretched}};
    int frame = 0;
    for (const Sample& s : shapes) {
        w.advanceFrames(s.frame - frame);
        frame = s.frame;
        expectNear(o->localScale(), s.value, "jelly at frame " + std::to_string(frame));
    }
}
