/*
 * Starts jumps, moves, punches, fades and fills on objects in a headless world, steps it frame by
 * frame, and compares positions, angles, colors and amounts with hand-computed values. The frame
 * counts assume 60 steps per second, so a motion of one second ends on step 60. Values on the way
 * are compared with a tolerance, final values exactly, because a motion must set its end and not
 * merely come close to it. Count tells whether motions are still held for an object.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/render/ImageFill.h"
#include "platform/render/SpriteRenderer.h"
#include "support/HeadlessWorld.h"

using nk::Ease;
using nk::Vec3;
using testing_support::HeadlessWorld;

class Motion : public ::testing::Test {
protected:
    nk::Object* make(const std::string& name, Vec3 at = {}) {
        nk::Object* o = w->createObject(name);
        o->setLocalPosition(at);
        return o;
    }
    HeadlessWorld w;
};

TEST_F(Motion, AJumpReachesItsHopHeightAtMidTimeAndLandsExactlyOnItsEnd) {
    const Vec3 start{0.3f, -0.1f, 0}, end{3.414f, -0.452f, 0};
    nk::Object* o = make("item", start);
    nk::Motion::Jump(o, end, {.jumpPower = 2, .numJumps = 1, .duration = 1});
    // Half of the 60 frames. The hop is added to the straight line between start and end: y is
    // (-0.1 - 0.452) / 2 + 2 = 1.724, and x is 1.857.
    w.advanceFrames(30);
    EXPECT_NEAR(o->position().x, (start.x + end.x) / 2, 1e-5f);
    EXPECT_NEAR(o->position().y, (start.y + end.y) / 2 + 2, 1e-5f);
    // Frame 59, one short of the end: the motion must still be counted and must not have landed
    // early.
    w.advanceFrames(29);
    EXPECT_NE(o->position(), end);
    EXPECT_EQ(nk::Motion::Count(o), 1);
    w.step();
    EXPECT_EQ(o->position(), end);
    EXPECT_EQ(nk::Motion::Count(o), 0);
}

TEST_F(Motion, EachHopIsItsOwnParabola) {
    nk::Object* o = make("frog");
    nk::Motion::Jump(o, {4, 0, 0}, {.jumpPower = 1.5f, .numJumps = 2, .duration = 1});
    // Two hops in one second take 30 frames each, so the peaks fall on frames 15 and 45 and the
    // landings on 30 and 60. Both peaks have the full jumpPower.
    w.advanceFrames(15);
    EXPECT_NEAR(o->position().y, 1.5f, 1e-5f);
    w.advanceFrames(15);
    EXPECT_NEAR(o->position().y, 0, 1e-5f) << "down between the hops";
    w.advanceFrames(15);
    EXPECT_NEAR(o->position().y, 1.5f, 1e-5f);
    w.advanceFrames(15);
    EXPECT_EQ(o->position(), (Vec3{4, 0, 0}));
}

TEST_F(Motion, LocalCallsLandExactlyOnTheirLocalEnd) {
    // Position, scale and turn of the parent all differ from the identity, so an end taken through
    // world space and back could pick up rounding and fail the exact comparisons below.
    nk::Object* parent = make("tray", {5, 5, 0});
    parent->setLocalScale({2, 2, 1});
    parent->setLocalEulerAngles({0, 0, 15});
    nk::Object* jumper = make("jumper");
    nk::Object* mover = make("mover");
    jumper->setParent(parent, false);
    mover->setParent(parent, false);
    const Vec3 end{3.414f, -0.452f, 0};
    nk::Motion::LocalJump(jumper, end, {.jumpPower = 2, .numJumps = 1, .duration = 1});
    nk::Motion::LocalMove(mover, end, {.duration = 0.5f});
    w.advanceFrames(30);
    EXPECT_EQ(mover->localPosition(), end);
    w.advanceFrames(30);
    EXPECT_EQ(jumper->localPosition(), end);
}

TEST_F(Motion, MoveEasesOutQuadUnlessToldAndWaitsOutItsDelay) {
    nk::Object* coin = make("coin");
    nk::Object* late = make("late");
    nk::Motion::Move(coin, {4, -2, 0}, {.duration = 1});
    nk::Motion::Move(late, {4, 0, 0}, {.duration = 0.5f, .ease = Ease::linear, .delay = 0.5f});
    w.advanceFrames(30);
    // Ease-out quad at half time gives 1 - 0.5 * 0.5 = 0.75 of the way: 4 becomes 3 and -2 becomes
    // -1.5. The other object has just used up its delay and is still at 0; 15 frames later it is
    // halfway through its 0.5 seconds, at 2.
    EXPECT_NEAR(coin->position().x, 3, 1e-4f);
    EXPECT_NEAR(coin->position().y, -1.5f, 1e-4f);
    EXPECT_NEAR(late->position().x, 0, 1e-4f);
    w.advanceFrames(15);
    EXPECT_NEAR(late->position().x, 2, 1e-4f);
    w.advanceFrames(15);
    EXPECT_EQ(coin->position(), (Vec3{4, -2, 0}));
    EXPECT_EQ(late->position(), (Vec3{4, 0, 0}));
}

TEST_F(Motion, APunchRotationSwingsAboutTheStartAndSettlesExactlyOnIt) {
    for (float elasticity : {1.0f, 0.0f}) {
        SCOPED_TRACE(elasticity);
        nk::Object* o = make("whisk");
        o->setLocalEulerAngles({0, 0, 10});
        nk::Motion::PunchRotation(o, {0, 0, 30}, {.duration = 1, .vibrato = 10, .elasticity = elasticity});
        // Both extremes begin at the start angle, so low stays at exactly 10 if the swing does not
        // pass below it.
        float low = 10, high = 10;
        for (int i = 0; i < 59; ++i) {
            w.step();
            low = std::min(low, o->localEulerAngles().z);
            high = std::max(high, o->localEulerAngles().z);
        }
        // A punch of 30 from 10 must come within 5 degrees of its full reach, 40, but not beyond.
        // With elasticity 1 it also swings below -10, so the angle has to be read back signed and
        // not wrapped to 350.
        EXPECT_GT(high, 10 + 25);
        EXPECT_LE(high, 10 + 30);
        if (elasticity == 1)
            EXPECT_LT(low, 10 - 20);
        else
            EXPECT_EQ(low, 10) << "no swing past the start";
        w.step();
        EXPECT_EQ(o->localEulerAngles(), (Vec3{0, 0, 10}));
        EXPECT_EQ(nk::Motion::Count(o), 0);
    }
}

TEST_F(Motion, FadeAndFillReachTheirValuesExactly) {
    nk::Object* batter = make("batter");
    auto* renderer = batter->addComponent<nk::SpriteRenderer>();
    renderer->color = {0.5f, 0.5f, 0.5f, 0};
    nk::Object* bar = make("bar");
    auto* fill = bar->addComponent<nk::ImageFill>();
    fill->fillAmount = 0.1f;
    nk::Motion::Fade(renderer, 0.8f, {.duration = 1});
    nk::Motion::Fill(fill, 1, {.duration = 0.5f, .ease = Ease::linear, .delay = 0.5f});
    w.advanceFrames(29);
    EXPECT_EQ(fill->fillAmount, 0.1f) << "still in its delay";
    // Frame 30 ends the fill's delay, so its amount is still 0.1. The fade uses the default ease:
    // 0.8 * 0.75 = 0.6.
    w.step();
    EXPECT_NEAR(renderer->color.a, 0.6f, 1e-5f);
    EXPECT_NEAR(fill->fillAmount, 0.1f, 1e-6f);
    EXPECT_EQ(nk::Motion::Count(bar), 1) << "a component's motion counts for its object";
    w.advanceFrames(30);
    EXPECT_EQ(renderer->color, (nk::Color{0.5f, 0.5f, 0.5f, 0.8f}));
    EXPECT_EQ(fill->fillAmount, 1);
}

TEST_F(Motion, MotionsOfAnObjectRunTogetherUntilKillStopsThemAll) {
    nk::Object* o = make("bowl");
    nk::Object* other = make("other");
    auto* renderer = o->addComponent<nk::SpriteRenderer>();
    nk::Motion::Move(o, {4, 0, 0}, {.duration = 1, .ease = Ease::linear});
    nk::Motion::Move(o, {0, 4, 0}, {.duration = 2, .ease = Ease::linear});  // no replacement: both run
    nk::Motion::PunchRotation(o, {0, 0, 20}, {});
    nk::Motion::Fade(renderer, 0, {});
    nk::Motion::Move(other, {1, 0, 0}, {});
    EXPECT_EQ(nk::Motion::Count(o), 4);
    w.advanceFrames(10);
    nk::Motion::Kill(o);
    EXPECT_EQ(nk::Motion::Count(o), 0);
    // Read after Kill, so the test asks only that nothing changes from now on, not where Kill
    // leaves the values.
    const Vec3 at = o->position(), turn = o->localEulerAngles();
    const float alpha = renderer->color.a;
    w.advanceFrames(60);
    EXPECT_EQ(o->position(), at);
    EXPECT_EQ(o->localEulerAngles(), turn);
    EXPECT_EQ(renderer->color.a, alpha);
    // The motion of another object is untouched by Kill and reaches its end.
    EXPECT_EQ(other->position(), (Vec3{1, 0, 0}));
}

TEST_F(Motion, AMotionStopsQuietlyWhenWhatItAnimatesGoes) {
    nk::Object* o = make("sprite");
    auto* renderer = o->addComponent<nk::SpriteRenderer>();
    nk::Object* jumper = make("jumper");
    nk::Motion::Fade(renderer, 0, {});
    nk::Motion::Move(o, {3, 0, 0}, {.ease = Ease::linear});
    nk::Motion::Jump(jumper, {3, 0, 0}, {});
    w.advanceFrames(10);
    w->destroy(renderer);
    w->destroy(jumper);
    // The destroyed renderer and jumper leave with this frame. Count must drop the fade at once,
    // while the motion that animates the object itself remains.
    w.step();
    EXPECT_EQ(nk::Motion::Count(o), 1) << "the move of the object goes on without its renderer";
    w.advanceFrames(60);
    EXPECT_EQ(o->position(), (Vec3{3, 0, 0}));
    EXPECT_TRUE(w.logLines().empty());
}
