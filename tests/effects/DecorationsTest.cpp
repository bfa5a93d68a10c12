// The timed decorations: a blinking sprite, a shake, a shelf of hopping jars, loading dots and a
// scrolling background, each on a schedule of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/BlinkEffect.h"
#include "effects/JumpEffect.h"
#include "effects/LoadingEffect.h"
#include "effects/Shake.h"
#include "effects/bgScrollling.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/render/MaterialTable.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessWorld;

namespace {

constexpr double kFrame = 1.0 / 60;

// Each jar rests at height 0.5 with its index as x, so a hop shows as a rise and any sideways
// drift can be told from the index.
nk::Object* jar(HeadlessWorld& w, int i) {
    nk::Object* o = w->createObject("jar" + std::to_string(i));
    o->setLocalPosition({float(i), 0.5f, 0});
    return o;
}

}  // namespace

TEST(BlinkEffect, StartsInvisibleAndSwapsEveryHalfSecondToSecond) {
    HeadlessWorld w;
    nk::Object* star = w->createObject("star");
    auto* sprite = star->addComponent<nk::SpriteRenderer>();
    star->addComponent<noodle::BlinkEffect>();
    // No frame has been stepped yet, so the alpha must be cleared while the component is being
    // added. The colour itself stays.
    EXPECT_EQ(sprite->color.a, 0) << "invisible from its first frame";
    EXPECT_EQ(sprite->color.r, 1);

    std::vector<double> phases;
    float shown = sprite->color.a;
    double since = 0;
    // 1800 frames are 30 s. Phases of 0.75 s, the middle of the range, would give 40 swaps, so
    // asking for 30 leaves room for chance.
    for (int frame = 1; frame <= 60 * 30; ++frame) {
        w.step();
        if (sprite->color.a != shown) {
            // A swap can be seen only on a frame, so a phase may measure up to one frame longer
            // than it was meant to be. The upper bound below allows for that.
            phases.push_back(w->time().time - since);
            since = w->time().time;
            shown = sprite->color.a;
        }
    }
    ASSERT_GE(phases.size(), 30u);
    for (double phase : phases) {
        EXPECT_GE(phase, 0.5 - 1e-6);
        EXPECT_LE(phase, 1.0 + kFrame + 1e-6);
    }
}

TEST(Shake, ShakesOnceAfterItsDelayAndSettlesBack) {
    for (const float tym : {0.0f, 1.5f}) {
        HeadlessWorld w;
        nk::Object* lid = w->createObject("lid");
        lid->setLocalPosition({1, 2, 3});
        lid->setActive(false);  // so it wakes with its delay set, as from a scene file
        lid->addComponent<noodle::Shake>()->tym = tym;
        lid->setActive(true);
        int shakingFrames = 0, firstShakingFrame = -1;
        // Ten seconds outlast the delay and the shake many times over, so a second shake would
        // push the count of shaking frames past its limit.
        for (int frame = 1; frame <= 60 * 10; ++frame) {
            w.step();
            const bool shaking = std::abs(lid->eulerAngles().z) > 1e-4 || lid->localPosition().y != 2;
            // Only the first moving frame is kept. With no delay it must be frame 1 or 2; with 1.5
            // s it must be 91 or 92.
            if (shaking && firstShakingFrame < 0) firstShakingFrame = frame;
            shakingFrames += shaking;
        }
        // The wait ends in the frame that reaches tym, and the shake shows from the frame after.
        EXPECT_NEAR(firstShakingFrame, tym * 60 + 1.5, 0.5) << "tym " << tym;
        EXPECT_LE(shakingFrames, 60) << "a single shake of a second, tym " << tym;
        EXPECT_NEAR(lid->eulerAngles().z, 0, 1e-4);
        EXPECT_FLOAT_EQ(lid->localPosition().x, 1);
        EXPECT_FLOAT_EQ(lid->localPosition().y, 2);
        // The lid started at depth 3, so the shake does not restore the depth as it does x and y.
        EXPECT_FLOAT_EQ(lid->localPosition().z, 0) << "lands at depth 0";
    }
}

TEST(JumpEffect, OneOfItemsOneToFiveHopsEveryThreeToFourSecondsAndEntryZeroNever) {
    HeadlessWorld w;
    std::vector<nk::Object*> jars;
    auto* shelf = w->createObject("shelf")->addComponent<noodle::JumpEffect>();
    for (int i = 0; i < 6; ++i) {
        jars.push_back(jar(w, i));
        shelf->AllItems.push_back(jars.back());
    }
    std::vector<int> hops(6, 0);
    std::vector<double> starts;
    std::vector<bool> wasUp(6, false);
    // 12000 frames are 200 s, which at 3 to 4 s a hop gives 50 or more, comfortably above the 40
    // asked for.
    for (int frame = 1; frame <= 60 * 200; ++frame) {
        w.step();
        for (int i = 0; i < 6; ++i) {
            const bool up = jars[i]->localPosition().y > 0.5f + 1e-5f;
            // Counts a hop only in the frame a jar leaves its rest height, since it stays up for
            // several frames.
            if (up && !wasUp[i]) {
                ++hops[i];
                starts.push_back(w->time().time);
            }
            wasUp[i] = up;
            EXPECT_FLOAT_EQ(jars[i]->localPosition().x, float(i));
        }
    }
    EXPECT_EQ(hops[0], 0);
    for (int i = 1; i <= 5; ++i) EXPECT_GT(hops[i], 0) << "jar " << i << " has its turns";
    ASSERT_GE(starts.size(), 40u);
    EXPECT_GE(starts[0], 1.0);
    EXPECT_LE(starts[0], 2.0 + 2 * kFrame);
    // The starts of all the jars share one list in order of time, so these gaps are between hops
    // of the whole shelf, not of a single jar.
    for (size_t k = 1; k < starts.size(); ++k) {
        EXPECT_GE(starts[k] - starts[k - 1], 3.0 - 1e-6);
        EXPECT_LE(starts[k] - starts[k - 1], 4.0 + 2 * kFrame);
    }
}

TEST(JumpEffect, AGoneItemSkipsItsTurnAndTheShelfHopsOn) {
    HeadlessWorld w;
    auto* shelf = w->createObject("shelf")->addComponent<noodle::JumpEffect>();
    std::vector<nk::Object*> jars;
    for (int i = 0; i < 6; ++i) {
        jars.push_back(jar(w, i));
        shelf->AllItems.push_back(jars.back());
    }
    // Only jar 5 can still hop, since entry 0 is never picked. The shelf's list keeps its six
    // entries, and the test must not read jars 1 to 4 after this.
    for (int i = 1; i <= 4; ++i) w->destroy(jars[i]);
    bool lastHopped = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        w.step();
        lastHopped = lastHopped || jars[5]->localPosition().y > 0.5f + 1e-5f;
    }
    EXPECT_TRUE(lastHopped);
}

TEST(LoadingEffect, TheDotsComeOneByOneAndGoTogetherEveryOnePointTwoSeconds) {
    HeadlessWorld w;
    std::vector<nk::Object*> dots;
    auto* loading = w->createObject("dots")->addComponent<noodle::LoadingEffect>();
    for (int i = 0; i < 3; ++i) {
        dots.push_back(w->createObject("dot" + std::to_string(i)));
        dots.back()->setActive(false);
        loading->Obj.push_back(dots.back());
    }
    // Restarted by hand: the fields were set after the component woke.
    loading->StopAllSequences();
    // Adding the component already woke it with an empty list. Stopping that run first keeps two
    // schedules from working the same dots.
    loading->Awake();
    struct Sample {
        int frame;
        std::vector<bool> shown;
    };
    // Samples sit on both sides of a change: dots come at frames 0, 12 and 36, and the round
    // starts again at 72, so 84 is 72 + 12 and 144 is two full rounds.
    const std::vector<Sample> timeline{
        {0, {true, false, false}},  {11, {true, false, false}}, {12, {true, true, false}},
        {35, {true, true, false}},  {36, {true, true, true}},   {71, {true, true, true}},
        {72, {true, false, false}}, {84, {true, true, false}},  {144, {true, false, false}}};
    int frame = 0;
    for (const Sample& s : timeline) {
        // Steps only the difference from the last sample, so the timeline must stay in rising
        // order of frames.
        w.advanceFrames(s.frame - frame);
        frame = s.frame;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dots[i]->activeSelf(), s.shown[i]) << "dot " << i << " at frame " << frame;
    }
}

TEST(bgScrollling, TheOffsetFollowsTheRunsClockWhereverItStartsAndIsPutBackWhenItGoes) {
    HeadlessWorld w;
    // An offset unlike anything the scroll produces at the end, so that putting it back can be
    // recognised.
    w->materials().setOffset("tablecloth", {0.5f, 0.25f});
    w.advanceFrames(600);  // the scene that holds it opens 10 s into the run
    for (const char* name : {"collision", "partical1"}) w->createObject(name)->addComponent<nk::ParticleSystem>();
    nk::Object* cloth = w->createObject("cloth");
    cloth->addComponent<nk::SpriteRenderer>()->material = "tablecloth";
    auto* scroll = cloth->addComponent<noodle::bgScrollling>();
    scroll->speed = 0.1f;
    w.advanceFrames(120);
    // 600 + 120 frames are 12 s, and 12 * 0.1 = 1.2 widths, which wraps to 0.2. Counting from the
    // moment the cloth was made would give 2 s and also 0.2.
    EXPECT_NEAR(w->materials().offset("tablecloth").x, 0.2f, 1e-4) << "12 s at a tenth of a width a second";
    // While it scrolls, the vertical offset is 0 rather than the 0.25 set before.
    EXPECT_EQ(w->materials().offset("tablecloth").y, 0);
    // rfind with position 0 asks whether the line starts with this text, so the further digits do
    // not matter.
    EXPECT_EQ(w->log().lastVerboseLine().rfind("X1 :0.2", 0), 0u) << w->log().lastVerboseLine();
    for (const char* name : {"collision", "partical1"}) {
        auto* particles = w->find(name)->getComponent<nk::ParticleSystem>();
        EXPECT_TRUE(particles->isPlaying()) << name;
        EXPECT_EQ(particles->sortingOrder, 50) << name;
    }
    w->destroy(cloth);
    // The destroyed cloth is given a frame to go before the old offset is expected back.
    w.step();
    EXPECT_FLOAT_EQ(w->materials().offset("tablecloth").x, 0.5f);
    EXPECT_FLOAT_EQ(w->materials().offset("tablecloth").y, 0.25f);
}
