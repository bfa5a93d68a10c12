/*
 * Plays the dough-mixing step frame by frame through the MixingStep driver and checks positions,
 * angles, sprites, hints and coins at exact frames. Most tests open the scene, bring the wanted
 * item to its turn, drop it into the bowl and then count frames from `hitFrame`, so the checks do
 * not depend on how long the drag itself took. The clock only runs forward: the checks inside a
 * test must stay in rising frame order. Each item becomes draggable only when the work of the one
 * before it is done, so items cannot be dropped in another order. Sixty frames make one second
 * throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "effects/rightarrow.h"
#include "interaction/HintHand.h"
#include "interaction/StepComplete.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/tween/Ease.h"
#include "shell/splashScene.h"
#include "steps/MixingStep.h"

using testing_support::MixingStep;

namespace {

// The final half second is only the first half of the one-second hop back: the hop sets off at
// frame 312, and at frame 342 the item is at the top of its arc while the next one is already
// released.
constexpr int kPourFrames = 342;  // 1 + 3.2 + 1 + 0.5 s

// The scene is flat, so places are written as x and y with z left at 0.
nk::Vec3 at(float x, float y) { return {x, y, 0}; }

// Compares x and y only; a wrong z goes unnoticed here. `what` tells apart the several places
// checked in one test.
void expectNear(nk::Vec3 actual, nk::Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

// What the bowl shows: each content's scale and opacity.
std::vector<float> bowlContents(MixingStep& m) {
    // Three floats go in per object, always in the same name order, so two snapshots can be
    // compared element by element with plain equality.
    std::vector<float> shown;
    for (const char* name : {"layer_milk", "layer_flour", "layer_water", "layer_egg", "batter", "dough"}) {
        nk::Object* o = m.find(name);
        shown.push_back(o->localScale().x);
        shown.push_back(o->localScale().y);
        shown.push_back(o->getComponent<nk::SpriteRenderer>()->color.a);
    }
    return shown;
}

// The top of a single hop of this height from `from` to `to`: half-way along, `height` above the line.
nk::Vec3 hopTop(nk::Vec3 from, nk::Vec3 to, float height) { return (from + to) * 0.5f + nk::Vec3{0, height, 0}; }

// Maps eased progress onto a range. With t = 0.5 the result is the half-way value of the curve,
// which for a bounce or spring is not the middle of the range.
float eased(nk::Ease ease, float from, float to, float t) { return from + (to - from) * nk::evaluateEase(ease, t); }

bool pouring(MixingStep& m, const std::string& item) {
    // The stream has to be the item's first child; another child placed before it in the scene
    // would break this lookup.
    return m.find(item)->child(0)->getComponent<nk::ParticleSystem>()->isPlaying();
}

}  // namespace

// The entry lasts 3.5 s, which is 210 frames: frame 209 is the last on which nothing may be
// draggable, and frame 210 must release the milk and show the hand.
TEST(MixingScene, NothingCanBeDraggedWhileTheBowlAndTheItemsArrive) {
    MixingStep m;
    m.open();
    m.w.step();  // the entry starts with the scene's first frame
    const uint64_t started = m.frame();
    m.w.advanceSeconds(2.5);
    EXPECT_FALSE(m.dropIntoBowl("milk"));  // a child trying early moves nothing
    // The bound is counted from `started`, so whatever frames the early drop attempt used up are
    // absorbed and do not shift the end of the entry.
    while (m.frame() < started + 209) {
        m.w.step();
        ASSERT_EQ(m.draggable(), nullptr) << "frame " << m.frame() - started;
        EXPECT_FALSE(m.hintShown("handind"));
    }
    m.w.step();
    EXPECT_EQ(m.draggable(), m.find("milk"));  // exactly 3.5 s after the entry began
    EXPECT_TRUE(m.hintShown("handind"));
    EXPECT_NEAR(m.find("bowl")->position().y, -1.035f, 1e-4);
    m.w.advanceSeconds(0.5);  // the mixer, the last to come, lands half a second later
    const std::vector<std::pair<const char*, nk::Vec3>> places{
        {"milk", at(3.414f, -0.452f)},    {"flour", at(5.115f, -1.037f)}, {"water", at(-2.62f, -1.01f)},
        {"eggholder", at(-5.11f, -0.3f)}, {"salt", at(2.068f, -1.381f)},  {"mixer", at(-4.56f, -1.33f)}};
    for (auto& [name, place] : places) expectNear(m.find(name)->localPosition(), place, name);
}

// Follows the whole entry in one pass, because the six hops overlap and several items are in the
// air on the same frame.
TEST(MixingScene, TheBowlBouncesInAndTheItemsHopToTheirPlacesHalfASecondApart) {
    MixingStep m;
    m.open();
    const char* names[] = {"milk", "flour", "water", "eggholder", "salt", "mixer"};
    const nk::Vec3 places[] = {at(3.414f, -0.452f), at(5.115f, -1.037f), at(-2.62f, -1.01f),
                               at(-5.11f, -0.3f),   at(2.068f, -1.381f), at(-4.56f, -1.33f)};
    std::vector<nk::Vec3> waiting;  // off screen, as the scene lays them out
    // Has to be read before the first step, since these are the starting points from which the
    // tops of the hops are worked out.
    for (const char* name : names) waiting.push_back(m.find(name)->localPosition());
    nk::Object* bowl = m.find("bowl");
    const float bowlFrom = bowl->position().y;
    m.w.step();
    const uint64_t started = m.frame();

    // The hops overlap: each lasts a second and the next sets off half a second after.
    for (uint64_t frame = 1; frame <= 240; ++frame) {
        m.w.step();
        ASSERT_EQ(m.frame(), started + frame);
        if (frame == 30) {
            // The bowl takes 60 frames to arrive, so frame 30 is t = 0.5 on its curve.
            EXPECT_NEAR(bowl->position().y, eased(nk::Ease::easeInBounce, bowlFrom, -1.035f, 0.5f), 1e-4);
        }
        if (frame == 60) {
            EXPECT_EQ(bowl->position().y, -1.035f);
        }
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(names[i]);
            const nk::Vec3 now = m.find(names[i])->localPosition();
            // Milk leaves at frame 30 and lands at 90, flour leaves at 60 and lands at 120, and so
            // on to the mixer, which leaves at 180 and lands at 240, the last frame of the loop.
            const uint64_t leaves = 30 * (i + 1);
            if (frame == leaves) {
                EXPECT_EQ(now, waiting[i]);
            }
            if (frame == leaves + 30) {
                expectNear(now, hopTop(waiting[i], places[i], 2), "top of the hop");
            }
            if (frame == leaves + 59) {
                EXPECT_NE(now, places[i]);
            }
            if (frame == leaves + 60) {
                // Exact equality is meant: the hop must end on the place itself and not merely
                // near it. The check one frame earlier shows that it does not land too soon.
                EXPECT_EQ(now, places[i]);
            }
        }
    }
}

TEST(MixingScene, TheFlourIsReadyExactly5_7SecondsAfterTheMilksDropTogetherWithItsTwoCoins) {
    MixingStep m;
    m.open();
    ASSERT_TRUE(m.waitUntilDraggable("milk"));
    ASSERT_TRUE(m.dropIntoBowl("milk"));
    const uint64_t dropped = m.hitFrame;
    while (m.frame() < dropped + kPourFrames - 1) m.w.step();
    // One frame before the end neither the turn nor the coins may have come; the single step that
    // follows must bring both.
    EXPECT_EQ(m.draggable(), nullptr);
    EXPECT_EQ(m.coins(), 0);
    m.w.step();
    EXPECT_EQ(m.draggable(), m.find("flour"));
    EXPECT_EQ(m.coins(), 2);
    EXPECT_TRUE(m.hintShown("handind"));
    expectNear(m.find("handind")->getComponent<noodle::HintHand>()->givenPlace(), at(5.71f, 0.24f), "hand");
}

// The three pouring items share one timeline and differ only in the values of the table. The rows
// have to stay in playing order, because each drop is what makes the next row's item draggable.
TEST(MixingScene, MilkFlourAndWaterTiltOverTheBowlPourTheirLayerAndHopBack) {
    struct Pour {
        const char* item;
        nk::Vec3 pourPlace;
        int sortingOrder;
        float tilt;
        const char* layer;
        nk::Vec3 place;
        float jumpHeight;
        const char* next;
        nk::Vec3 nextHand;
    };
    const Pour pours[] = {
        {"milk", at(1.52f, 0.48f), 7, 60, "layer_milk", at(3.414f, -0.452f), 1, "flour", at(5.71f, 0.24f)},
        {"flour", at(1.25f, 0.42f), 8, 60, "layer_flour", at(5.115f, -1.037f), 2, "water", at(-2.17f, 0.46f)},
        {"water", at(-2.13f, 0.45f), 7, -60, "layer_water", at(-2.62f, -1.01f), 2, "egg", at(-4.13f, 0.4f)},
    };
    MixingStep m;
    m.open();
    for (const Pour& p : pours) {
        SCOPED_TRACE(p.item);
        nk::Object* item = m.find(p.item);
        ASSERT_TRUE(m.waitUntilDraggable(p.item));
        // Read after the wait, so the pay of the previous item is already in it and the later
        // check sees only this item's two coins.
        const int coins = m.coins();
        ASSERT_TRUE(m.dropIntoBowl(p.item));
        const uint64_t dropped = m.hitFrame;
        EXPECT_FALSE(m.hintShown("handind"));
        EXPECT_FALSE(m.hintShown("bowlind"));
        expectNear(item->localPosition(), p.pourPlace, "pour place");
        EXPECT_EQ(m.sortingOrder(item), p.sortingOrder);

        while (m.frame() < dropped + 30) m.w.step();
        // Half of the one-second tilt gives 30 degrees for milk and flour. Water stands on the
        // other side of the bowl and tilts the other way, to -30.
        EXPECT_NEAR(item->localEulerAngles().z, p.tilt / 2, 1e-3);  // a steady tilt
        while (m.frame() < dropped + 60) m.w.step();
        EXPECT_NEAR(item->localEulerAngles().z, p.tilt, 1e-3);
        // At the end of the tilt the layer is still at nothing; the stream is seen running one
        // frame later.
        EXPECT_EQ(m.find(p.layer)->localScale().x, 0);
        m.w.step();
        EXPECT_TRUE(pouring(m, p.item));
        while (m.frame() < dropped + 60 + 90) m.w.step();
        // The layer grows for 180 frames counted from the end of the tilt, so 90 frames in is t =
        // 0.5 on the spring curve.
        EXPECT_NEAR(m.find(p.layer)->localScale().x, nk::evaluateEase(nk::Ease::spring, 0.5f), 1e-4);
        EXPECT_NEAR(m.find(p.layer)->localScale().y, nk::evaluateEase(nk::Ease::spring, 0.5f), 1e-4);
        while (m.frame() < dropped + 60 + 180) m.w.step();
        EXPECT_EQ(m.find(p.layer)->localScale().x, 1);
        EXPECT_EQ(m.find(p.layer)->localScale().y, 1);
        while (m.frame() < dropped + 60 + 192 - 1) m.w.step();
        // The stream outlasts the layer's growth by 12 frames: the layer is full at 180, while
        // pouring stops at 192, which is 3.2 s.
        EXPECT_TRUE(pouring(m, p.item));
        m.w.step();
        EXPECT_FALSE(pouring(m, p.item));  // 3.2 s of pouring

        while (m.frame() < dropped + kPourFrames) m.w.step();
        EXPECT_NEAR(item->localEulerAngles().z, 0, 1e-3);
        expectNear(item->localPosition(), hopTop(p.pourPlace, p.place, p.jumpHeight), "top of the hop back");
        EXPECT_EQ(m.coins(), coins + 2);
        EXPECT_EQ(m.draggable(), m.item(p.next));
        expectNear(m.find("handind")->getComponent<noodle::HintHand>()->givenPlace(), p.nextHand, "hand");
        m.w.advanceSeconds(0.5);  // the hop back is over
        expectNear(item->localPosition(), p.place, "place");
    }
}

TEST(MixingScene, TheSaltPoursWithoutChangingTheBowl) {
    MixingStep m;
    m.open();
    // A fatal assertion inside a helper only returns from that helper. Without this wrapper the
    // test would go on with an item that never had its turn.
    ASSERT_NO_FATAL_FAILURE(m.playUntil("salt"));
    // The egg's layer reaches full size before the egg pays and the salt is released, so the bowl
    // is at rest here and any later difference would come from the salt.
    const std::vector<float> before = bowlContents(m);
    ASSERT_TRUE(m.dropIntoBowl("salt"));
    const uint64_t dropped = m.hitFrame;
    expectNear(m.find("salt")->localPosition(), at(1.442656f, 0.54f), "pour place");
    EXPECT_EQ(m.sortingOrder(m.find("salt")), 7);
    while (m.frame() < dropped + 30) m.w.step();
    EXPECT_NEAR(m.find("salt")->localEulerAngles().z, 60, 1e-3);
    while (m.frame() < dropped + 61) m.w.step();
    // The salt turns twice as far as the other items in the same second: 60 degrees half-way, then
    // 120.
    EXPECT_NEAR(m.find("salt")->localEulerAngles().z, 120, 1e-3);
    EXPECT_TRUE(pouring(m, "salt"));
    while (m.frame() < dropped + kPourFrames) m.w.step();
    expectNear(m.find("salt")->localPosition(), hopTop(at(1.442656f, 0.54f), at(2.068f, -1.381f), 2), "hop back");
    EXPECT_EQ(bowlContents(m), before);
    EXPECT_EQ(m.draggable(), m.find("mixer"));
    expectNear(m.find("handind")->getComponent<noodle::HintHand>()->givenPlace(), at(-4.13f, -1.22f), "hand");
}

TEST(MixingScene, TheEggCracksIntoTheBowlAndIsNeverReturned) {
    MixingStep m;
    m.open();
    ASSERT_NO_FATAL_FAILURE(m.playUntil("egg"));
    nk::Object* egg = m.egg();
    auto* look = egg->getComponent<nk::SpriteRenderer>();
    const int coins = m.coins();
    ASSERT_TRUE(m.dropIntoBowl("egg"));
    const uint64_t dropped = m.hitFrame;
    expectNear(egg->localPosition(), at(4.88f, 1.87f), "above the bowl");
    // Steps forward to the given frame after the drop and returns the name of the sprite shown
    // then. It cannot go back, so calls need rising frame numbers. From frame 204 on the egg has
    // no sprite and the calls serve only to move the clock.
    auto lookAt = [&](uint64_t frames) {
        while (m.frame() < dropped + frames) m.w.step();
        return m.w->sprites().name(look->sprite.id);
    };
    // The fall begins 18 frames after the drop and takes 60, so frame 48 is its middle and frame
    // 78 its end, when the shell cracks.
    lookAt(48);  // half-way down: it bounces onto the rim
    EXPECT_NEAR(egg->localPosition().y, eased(nk::Ease::easeOutBounce, 1.87f, 0.69f, 0.5f), 1e-4);
    EXPECT_NEAR(egg->localPosition().x, eased(nk::Ease::easeOutBounce, 4.88f, 5.04f, 0.5f), 1e-4);
    EXPECT_EQ(lookAt(77), "egg");  // falls onto the rim for 1 s, 0.3 s after the drop
    EXPECT_EQ(lookAt(78), "egg_cracked");
    expectNear(egg->localPosition(), at(5.04f, 0.69f), "on the rim");
    lookAt(126);  // and rises steadily over the bowl
    expectNear(egg->localPosition(), (at(5.04f, 0.69f) + at(4.81f, 1.74f)) * 0.5f, "rising");
    EXPECT_EQ(lookAt(143), "egg_cracked");
    EXPECT_EQ(lookAt(144), "egg_open");
    EXPECT_EQ(m.find("layer_egg")->localScale().x, 0);
    EXPECT_EQ(lookAt(203), "egg_open");
    lookAt(204);
    EXPECT_FALSE(look->sprite);  // only the holder is left
    lookAt(210);
    // The layer is still growing when the empty shell disappears at frame 204; it reaches full
    // size by frame 240, ahead of the coins at 264.
    EXPECT_NEAR(m.find("layer_egg")->localScale().x, nk::evaluateEase(nk::Ease::spring, 0.5f), 1e-4);
    lookAt(240);
    EXPECT_EQ(m.find("layer_egg")->localScale().x, 1);
    lookAt(263);
    EXPECT_EQ(m.coins(), coins);
    lookAt(264);
    EXPECT_EQ(m.coins(), coins + 2);
    EXPECT_EQ(m.draggable(), m.find("salt"));

    // Plays the salt as well and waits past its whole work, to show that nothing later in the step
    // brings the egg back or makes it draggable again.
    ASSERT_TRUE(m.dropIntoBowl("salt"));
    m.w.advanceSeconds(8);
    EXPECT_FALSE(look->sprite);
    EXPECT_FALSE(egg->getComponent<nk::BoxCollider>());
    EXPECT_FALSE(egg->getComponent<noodle::dg>());
    EXPECT_EQ(m.w->sprites().name(m.find("eggholder")->getComponent<nk::SpriteRenderer>()->sprite.id), "egg_holder");
    expectNear(m.find("eggholder")->localPosition(), at(-5.11f, -0.3f), "holder");
}

TEST(MixingScene, TheMixerStirsTheBatterIntoDoughAndTheStepPaysTwentyFiveCoinsInAll) {
    testing_support::HeadlessOptions options;
    MixingStep m(options);
    // Set before the scene opens, so the test also shows that the step adds to an earlier total
    // instead of starting from zero.
    m.w->prefs().setInt("TotalScore", 40);
    m.open();
    ASSERT_NO_FATAL_FAILURE(m.playUntil("mixer"));
    nk::Object* mixer = m.find("mixer");
    nk::Object* batter = m.find("batter");
    mixer->setLocalScale({1, 1, 1});  // so the mixing scale shows
    ASSERT_TRUE(m.dropIntoBowl("mixer"));
    const uint64_t dropped = m.hitFrame;
    expectNear(mixer->localPosition(), at(0.99f, 0), "in the bowl");
    EXPECT_EQ(m.sortingOrder(mixer), 13);
    while (m.frame() < dropped + 17) m.w.step();
    EXPECT_FALSE(mixer->getComponent<nk::SpriteAnimation>()->enabled());
    m.w.step();
    EXPECT_TRUE(mixer->getComponent<nk::SpriteAnimation>()->enabled());
    EXPECT_TRUE(batter->getComponent<nk::SpriteAnimation>()->enabled());
    EXPECT_EQ(mixer->localScale().x, 1);
    m.w.step();
    EXPECT_EQ(mixer->localScale().x, 0.75f);  // at once
    EXPECT_EQ(mixer->localScale().y, 0.75f);
    while (m.frame() < dropped + 78) m.w.step();
    // The first sweep runs from frame 18 to 138, so frame 78 is its middle: (0.99 - 0.86) / 2 =
    // 0.065.
    EXPECT_NEAR(mixer->localPosition().x, (0.99f - 0.86f) / 2, 1e-4);  // a steady sweep
    // Back and forth across the bowl, 2 s each way; each sweep lands exactly before the next sets off.
    for (const auto& [frames, x] : std::vector<std::pair<int, float>>{{138, -0.86f}, {258, 0.99f}, {378, -0.86f}}) {
        while (m.frame() < dropped + frames) m.w.step();
        EXPECT_NEAR(mixer->localPosition().x, x, 1e-4) << frames;
    }
    EXPECT_EQ(batter->getComponent<nk::SpriteRenderer>()->color.a, 1);
    EXPECT_FALSE(mixer->getComponent<nk::SpriteAnimation>()->enabled());
    EXPECT_FALSE(batter->getComponent<nk::SpriteAnimation>()->enabled());
    EXPECT_EQ(m.w->sprites().name(mixer->getComponent<nk::SpriteRenderer>()->sprite.id), "mixer_dough");
    EXPECT_TRUE(m.find("endpar")->getComponent<nk::ParticleSystem>()->isPlaying());
    while (m.frame() < dropped + 437) m.w.step();
    // The 40 from before plus two for each of the five earlier items. The mixer's fifteen come on
    // the next frame, one second after the last sweep ended.
    EXPECT_EQ(m.coins(), 50);
    m.w.step();
    EXPECT_EQ(m.coins(), 65);
    EXPECT_EQ(m.w->prefs().getInt("TotalScore"), 65);
    EXPECT_TRUE(m.w.logged("Scene Complete"));
    EXPECT_EQ(m.find("dough")->getComponent<nk::SpriteRenderer>()->color.a, 1);
    while (m.frame() < dropped + 468) m.w.step();
    // The hop starts from the left end of the last sweep, not from where the mixer was dropped.
    // Its top is at x = (-0.86 - 4.56) / 2 = -2.71 and y = -1.33 / 2 + 2 = 1.335.
    expectNear(mixer->localPosition(), hopTop(at(-0.86f, 0), at(-4.56f, -1.33f), 2), "hop back");
    m.w.advanceSeconds(0.5);
    expectNear(mixer->localPosition(), at(-4.56f, -1.33f), "back in its place");
}

TEST(MixingScene, TheBannerGrows1_5SecondsAfterTheMixersLastStepAndThenNextSlidesIn) {
    MixingStep m;
    m.open();
    ASSERT_NO_FATAL_FAILURE(m.playUntil("mixer"));
    ASSERT_TRUE(m.dropIntoBowl("mixer"));
    while (!m.w.logged("Scene Complete")) m.w.step();
    // All later moments count from the frame on which the message was first seen: the banner grows
    // from 90 to 150, and "next" is in place at 210.
    const uint64_t complete = m.frame();
    nk::Object* banner = m.find("EndScene");
    nk::Object* next = m.find("next");
    const nk::Vec3 nextStart = next->localPosition();
    while (m.frame() < complete + 90) m.w.step();
    EXPECT_NEAR(banner->localScale().x, 0, 1e-6);  // 1.5 s on: it starts from nothing
    m.w.step();
    EXPECT_GT(banner->localScale().x, 1e-3);
    while (m.frame() < complete + 120) m.w.step();
    EXPECT_NEAR(banner->localScale().x, nk::evaluateEase(nk::Ease::easeOutBounce, 0.5f), 1e-4);
    EXPECT_NEAR(banner->localScale().y, nk::evaluateEase(nk::Ease::easeOutBounce, 0.5f), 1e-4);
    while (m.frame() < complete + 150) m.w.step();
    EXPECT_EQ(banner->localScale().x, 1);
    EXPECT_EQ(banner->localScale().y, 1);
    // "next" must not move until the banner has finished growing.
    EXPECT_EQ(next->localPosition(), nextStart);
    while (m.frame() < complete + 209) m.w.step();
    // The arrow component appears only on the frame "next" lands, so it cannot disturb the slide.
    EXPECT_FALSE(next->getComponent<noodle::rightarrow>());
    m.w.step();
    expectNear(next->localPosition(), at(noodle::StepComplete::kStepNextX, -1.62f), "next");
    EXPECT_TRUE(next->getComponent<noodle::rightarrow>());
}

TEST(MixingScene, NextLeadsToTheDoughMakingStepAndHomeToTheSelection) {
    for (const auto& [button, scene] : {std::pair{"next", "MakingScene"}, std::pair{"home", "Selection"}}) {
        SCOPED_TRACE(button);
        MixingStep m;
        m.open();
        m.w.advanceSeconds(1);
        // Moving the button by hand spares the test from playing the whole step just to make it
        // reachable.
        m.find("next")->setPosition(
            {noodle::StepComplete::kStepNextX, -1.62f, 0});  // where it lands at the end of the step
        // Inside this loop the name hides the helper function `at`, which is why the position
        // above is written with braces.
        const nk::Vec3 at = MixingStep::centre(m.find(button));
        m.w.pressAt(at);
        m.w.advanceFrames(6);
        m.w.release();
        m.w.advanceFrames(6);
        // The buttons do not open their target directly: they leave its name in `NextSceneName`
        // and go to the loading scene, so both are checked.
        EXPECT_EQ(noodle::splashScene::NextSceneName, scene);
        EXPECT_EQ(m.w->sceneName(), "Loading");
    }
}

TEST(MixingScene, AnItemLetGoOutsideTheBowlHopsBackStaysReadyAndTheHintsSwitchBack) {
    MixingStep m;
    m.open();
    ASSERT_TRUE(m.waitUntilDraggable("milk"));
    nk::Object* milk = m.find("milk");
    const nk::Vec3 home = milk->localPosition();
    m.w.pressAt(MixingStep::centre(milk));
    m.w.step();
    EXPECT_FALSE(m.hintShown("handind"));
    EXPECT_TRUE(m.hintShown("bowlind"));
    EXPECT_EQ(m.sortingOrder(milk), 50);
    // Letting go without moving ends the first press, so the drag below starts with a fresh one.
    m.w.release();
    m.w.step();

    EXPECT_FALSE(m.drag(milk, {3.4f, 1.6f, 0}));  // up and away from the bowl
    EXPECT_TRUE(m.hintShown("handind"));
    EXPECT_FALSE(m.hintShown("bowlind"));
    // Held, the item is drawn at order 50; once let go it drops to 9, even though it is still on
    // its way home.
    EXPECT_EQ(m.sortingOrder(milk), 9);
    m.w.advanceSeconds(0.8);
    expectNear(milk->localPosition(), home, "home");
    EXPECT_EQ(m.draggable(), milk);
    EXPECT_EQ(m.coins(), 0);

    EXPECT_TRUE(m.dropIntoBowl("milk"));
}

// A designer misspells the banner's name: the step still ends, and the log says once what is missing.
TEST(MixingScene, AMissingNamedObjectIsLoggedOnceNamingTheSceneAndTheObject) {
    // Renaming after the scene has opened still has an effect because these objects are looked up
    // by name later, when the step ends.
    MixingStep m;
    m.open();
    m.w->find("EndScene")->setName("EndScen");
    m.w->find("endpar")->setName("endpr");
    ASSERT_NO_FATAL_FAILURE(m.playUntil(""));
    // The mixer needs 438 frames to finish and the banner is due 90 frames later, 8.8 s in all, so
    // 12 s covers both lookups.
    m.w.advanceSeconds(12);
    EXPECT_EQ(m.w.countLogged("Scene 'MixingScene' has no object named 'EndScene'"), 1);
    EXPECT_EQ(m.w.countLogged("Scene 'MixingScene' has no object named 'endpar'"), 1);
    // The full pay shows that neither missing object cut the step short.
    EXPECT_EQ(m.coins(), 25);
}
