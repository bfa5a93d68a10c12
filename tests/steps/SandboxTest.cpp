/*
 * Plays the Sandbox scene with a scripted pointer and checks the coin label, the milk's drag
 * handle and the banner that leads to a new round. SetUp loads the scene and runs one frame before
 * a test looks anything up. The tests then alternate pointer moves with waits in game time,
 * because effects such as coins and hops take several frames to finish.
 */
#include <gtest/gtest.h>

#include "economy/ScoreHandling.h"
#include "effects/rightarrow.h"
#include "interaction/StepComplete.h"
#include "interaction/dg.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/TextLabel.h"
#include "support/HeadlessWorld.h"

using noodle::ScoreHandling;
using testing_support::HeadlessWorld;

namespace {

class SandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        w->loadSceneNow("Sandbox");
        w.step();
    }
    nk::Vec3 at(const std::string& name) { return w->find(name)->position(); }
    std::string label() { return w->find("score")->getComponent<nk::TextLabel>()->text; }
    // Aims once, at where the object stands now, and then takes ten frames: five held down and
    // five after letting go.
    void tap(const std::string& name) {
        w.pressAt(at(name));
        w.advanceFrames(5);
        w.release();
        w.advanceFrames(5);
    }

    // GoogleTest builds a new fixture for each test, so coins saved by one test don't reach the
    // next.
    HeadlessWorld w;
};

}  // namespace

TEST_F(SandboxTest, DragTheMilkIntoTheBowlEarnCoinsSeeTheBannerAndGoOn) {
    EXPECT_EQ(label(), "0");
    ASSERT_NE(w->find("milk")->getComponent<noodle::dg>(), nullptr) << "draggable from the start";

    w.drag(at("milk"), at("bowl") + nk::Vec3{0, 0.3f, 0}, 20);
    EXPECT_EQ(w->find("milk")->getComponent<noodle::dg>(), nullptr) << "the bowl took the handle";
    w.advanceSeconds(1.2);
    EXPECT_EQ(label(), "5");
    EXPECT_EQ(w->prefs().getInt("TotalScore"), 5);

    w.advanceSeconds(4);  // the banner pops, then "next" slides in
    EXPECT_EQ(w->find("EndScene")->localScale().x, 1);
    EXPECT_NEAR(at("next").x, noodle::StepComplete::kStepNextX, 0.25f) << "in place, nudging";
    EXPECT_NE(w->find("next")->getComponent<noodle::rightarrow>(), nullptr);

    tap("next");  // a new round, with the coins kept
    w.step();
    EXPECT_EQ(label(), "5");
    EXPECT_GT(at("next").x, 8) << "the new round's next waits off screen";
    EXPECT_NE(w->find("milk")->getComponent<noodle::dg>(), nullptr);
}

TEST_F(SandboxTest, MilkLetGoBesideTheBowlHopsBack) {
    // Kept before the drag, since at() reads the current position.
    const nk::Vec3 home = at("milk");
    w.drag(home, {-1, 2, 0}, 10);
    w.advanceSeconds(0.8);
    EXPECT_NEAR(at("milk").x, home.x, 1e-4);
    EXPECT_NEAR(at("milk").y, home.y, 1e-4);
    EXPECT_EQ(label(), "0");
}

TEST_F(SandboxTest, ThePlayButtonEarnsACoin) {
    tap("btn_play");
    EXPECT_EQ(label(), "1");
    w.advanceSeconds(0.3);
    // Checks only the newest sound, so another one started within these 18 frames would fail it.
    EXPECT_EQ(w->audio().history().back().clip, "coins");
}
