/*
 * Checks how SpriteAnimation drives its object's transform and its renderer's picture and opacity,
 * and what it gives back when disabled. The tests set the fields while the animation is off,
 * enable it, step the headless world and compare against values worked out from the frame count.
 * The expected numbers rest on 60 game frames a second.
 */
#include <gtest/gtest.h>

#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneLoader.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessWorld;

namespace {

class SpriteAnimationTest : public ::testing::Test {
protected:
    HeadlessWorld w;
    nk::Object* object = nullptr;
    nk::SpriteRenderer* renderer = nullptr;

    nk::Sprite sprite(const std::string& name) { return {w->sprites().idOf(name)}; }

    // An object at rest with a renderer; the animation comes switched off, as the game keeps it.
    nk::SpriteAnimation* animated() {
        object = w->createObject("steam");
        // The rest values differ from the usual defaults on purpose of the checks: putting back
        // zero, a scale of 1 or full opacity would not pass for putting back the rest.
        object->setLocalPosition({1, 2, 0});
        object->setLocalEulerAngles({0, 0, 10});
        object->setLocalScale({2, 2, 1});
        renderer = object->addComponent<nk::SpriteRenderer>();
        renderer->sprite = sprite("coin");
        renderer->color.a = 0.9f;
        auto* a = object->addComponent<nk::SpriteAnimation>();
        a->setEnabled(false);
        return a;
    }
};

}  // namespace

TEST_F(SpriteAnimationTest, FramesCycleAtTheFrameRateFromTheFirst) {
    nk::SpriteAnimation* a = animated();
    a->frames = {sprite("batter"), sprite("batter_2"), sprite("bowl_back")};
    a->frameRate = 10;  // six game frames each
    // Frames pass while the animation is off and must not count. Three is not a multiple of six,
    // so a clock started here would show up as a shift in the loop.
    w.advanceFrames(3);
    a->setEnabled(true);
    // The check comes before the step, so enabling alone must already show the first frame. One
    // round is 3 * 6 = 18 game frames: at frame 17 the index is 2, at 18 it is 0 again. Forty
    // frames cover two full rounds.
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(renderer->sprite, a->frames[size_t(frame / 6 % 3)]);
        w.step();
    }
}

TEST_F(SpriteAnimationTest, WiggleBobPulseAndFlickerSwingAboutTheRestAndDisablingPutsItBack) {
    nk::SpriteAnimation* a = animated();
    a->frames = {sprite("batter"), sprite("batter_2")};
    a->wiggle = 15;
    a->bob = 0.5f;
    a->pulse = 0.2f;
    a->flicker = 0.5f;
    a->period = 0.4f;
    a->setEnabled(true);
    // The period is 0.4 s, or 24 frames. At the height of the swing the angle is 10 + 15 = 25, y
    // is 2 + 0.5 = 2.5 and the scale is 2 * 1.2 = 2.4.
    w.advanceFrames(6);  // a quarter of the period: every swing at its height
    EXPECT_NEAR(object->localEulerAngles().z, 25, 1e-3);
    EXPECT_NEAR(object->localPosition().y, 2.5f, 1e-4);
    EXPECT_NEAR(object->localPosition().x, 1, 1e-6);
    EXPECT_NEAR(object->localScale().x, 2.4f, 1e-4);
    EXPECT_NEAR(renderer->color.a, 0.9f * 0.75f, 1e-4) << "half way into the dip";
    w.advanceFrames(6);  // half the period: the opacity dips to its lowest
    EXPECT_NEAR(renderer->color.a, 0.9f * 0.5f, 1e-4);
    EXPECT_NEAR(object->localEulerAngles().z, 10, 1e-3);

    // Three more frames take the swings away from their rest again, so that the checks after
    // disabling prove something.
    w.advanceFrames(3);
    a->setEnabled(false);
    EXPECT_EQ(renderer->sprite, sprite("coin"));
    // Exact comparison: the rest has to come back as it was, without rounding left over from the
    // swing.
    EXPECT_EQ(object->localPosition(), (nk::Vec3{1, 2, 0}));
    EXPECT_EQ(object->localEulerAngles(), (nk::Vec3{0, 0, 10}));
    EXPECT_EQ(object->localScale(), (nk::Vec3{2, 2, 1}));
    EXPECT_EQ(renderer->color.a, 0.9f);
    w.advanceFrames(5);
    EXPECT_EQ(object->localScale(), (nk::Vec3{2, 2, 1})) << "a disabled animation leaves the object alone";
}

TEST_F(SpriteAnimationTest, OnlyWhatTheAnimationDrivesIsPutBack) {
    nk::SpriteAnimation* a = animated();
    // With frames alone set, the picture is all that is driven. A position or opacity changed by
    // others during play must therefore survive the disabling, while the picture returns to coin.
    a->frames = {sprite("batter"), sprite("batter_2")};
    a->setEnabled(true);
    w.advanceFrames(4);
    object->setLocalPosition({-3, 0, 0});  // dragged away while its frames play
    renderer->color.a = 0.2f;
    a->setEnabled(false);
    EXPECT_EQ(renderer->sprite, sprite("coin"));
    EXPECT_EQ(object->localPosition(), (nk::Vec3{-3, 0, 0}));
    EXPECT_EQ(renderer->color.a, 0.2f);
}

TEST_F(SpriteAnimationTest, EverySettingIsASceneField) {
    w->scenes().build(nlohmann::json::parse(R"({"objects": [{"name": "flame", "components": [
        {"type": "SpriteRenderer", "sprite": "coin"},
        {"type": "SpriteAnimation", "frames": ["batter", "batter_2"], "frameRate": 12, "wiggle": 5, "bob": 0.1,
         "pulse": 0.05, "flicker": 0.3, "period": 0.8}]}]})"),
                      "test.json");
    const auto* a = w->find("flame")->getComponent<nk::SpriteAnimation>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->frames, (std::vector<nk::Sprite>{sprite("batter"), sprite("batter_2")}));
    EXPECT_EQ(a->frameRate, 12);
    EXPECT_EQ(a->wiggle, 5);
    EXPECT_EQ(a->bob, 0.1f);
    EXPECT_EQ(a->pulse, 0.05f);
    EXPECT_EQ(a->flicker, 0.3f);
    EXPECT_EQ(a->period, 0.8f);
    // No frame has been stepped, yet the renderer shows the first frame instead of its own coin:
    // an animation built enabled takes over at once.
    EXPECT_EQ(w->find("flame")->getComponent<nk::SpriteRenderer>()->sprite, sprite("batter"));
}
