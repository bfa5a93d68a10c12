#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "effects/jellyeffect.h"
#include "interaction/HintHand.h"
#include "interaction/TouchButton.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenEngine.h"
#include "shell/SelectionScene.h"
#include "shell/splashScene.h"
#include "steps/FryStep.h"
#include "support/SceneFolder.h"

using testing_support::FryStep;

namespace {

// How long each item's work lasts, from the frame the pan takes it to the frame the next turn comes.
constexpr int kWaterFrames = 342;  // 1 + 3.2 + 1 + 0.5 s
constexpr int kBowlFrames = 210;   // 1 + 1 + 1 + 0.5 s
constexpr int kSaltFrames = 270;   // 1 + 2 + 1 + 0.5 s
constexpr int kSpoonFrames = 390;  // 4.5 s + 0.4 s for each of the five pieces

nk::Vec3 at(float x, float y) { return {x, y, 0}; }

void expectNear(nk::Vec3 actual, nk::Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

bool animating(FryStep& f, const std::string& name) {
    return f.find(name)->getComponent<nk::SpriteAnimation>()->enabled();
}

noodle::TouchButton* button(FryStep& f, const std::string& name) {
    return f.find(name)->getComponent<noodle::TouchButton>();
}

// Steps until `frame`, checking on the way that nothing is draggable and the coins stand still.
void idleUntil(FryStep& f, uint64_t frame, int coins) {
    while (f.frame() < frame) {
        ASSERT_EQ(f.draggable(), nullptr) << "frame " << f.frame();
        ASSERT_EQ(f.coins(), coins) << "frame " << f.frame();
        f.w.step();
    }
}

}  // namespace

// The whole step on its clock: the order, the moments each next turn comes and the coins with it.
TEST(FryScene, EachTurnComesExactlyWhenThePreviousItemIsDoneWithItsCoins) {
    FryStep f;
    f.open();
    const uint64_t opened = f.frame();
    EXPECT_FALSE(f.dropIntoPan("bowl")) << "nothing can be picked up while the items arrive";
    f.w.advanceFrames(30);
    ASSERT_NO_FATAL_FAILURE(idleUntil(f, opened + 120, 0));
    EXPECT_EQ(f.draggable(), f.find("jug"));  // 2 s after the scene opened
    EXPECT_TRUE(f.hintShown("ind1"));
    expectNear(f.find("bowl")->position(), at(5.218f, -1.353f), "bowl home");
    f.w.advanceSeconds(0.5);  // the spoon, the last to come, lands half a second later
    for (auto [name, home] :
         {std::pair{"jug", at(-1.753f, -0.67f)}, {"salt", at(3.904f, -0.354f)}, {"spoon", at(5.379f, -0.42f)}})
        expectNear(f.find(name)->localPosition(), home, name);

    struct Turn {
        const char* item;
        int frames;
        int coins;         // given as the work ends
        const char* next;  // draggable then; none: the stove button's turn
    };
    const Turn turns[] = {{"jug", kWaterFrames, 0, "bowl"},
                          {"bowl", kBowlFrames, 2, "salt"},
                          {"salt", kSaltFrames, 2, nullptr},
                          {"spoon", kSpoonFrames, 15, nullptr}};
    int coins = 0;
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.item);
        if (std::string(t.item) == "spoon") {
            EXPECT_FALSE(f.dropIntoPan("spoon")) << "not before the stove is lit";
            f.tap("stovebtn");
            EXPECT_EQ(f.coins(), coins) << "no coins for lighting the stove";
            ASSERT_TRUE(f.waitUntilDraggable("spoon", 0));
        }
        ASSERT_TRUE(f.dropIntoPan(t.item));
        ASSERT_NO_FATAL_FAILURE(idleUntil(f, f.hitFrame + t.frames - 1, coins));
        f.w.step();
        coins += t.coins;
        EXPECT_EQ(f.coins(), coins);
        EXPECT_EQ(f.draggable(), t.next ? f.find(t.next) : nullptr);
    }
    EXPECT_EQ(coins, 19);
    EXPECT_TRUE(f.w.logged("level Complete"));
    EXPECT_EQ(f.w->prefs().getInt("TotalScore"), 19);
}

TEST(FryScene, TheStoveButtonWaitsForTheSaltThenPulsesAndATapLightsTheFireAndStopsThePulseWhereItStands) {
    FryStep f;
    f.open();
    ASSERT_NO_FATAL_FAILURE(f.playUntil("salt"));
    nk::Object* stove = f.find("stovebtn");
    f.tap("stovebtn");
    EXPECT_FALSE(animating(f, "fire")) << "the button does nothing before the salt is done";
    EXPECT_FALSE(f.hintShown("ind3"));
    EXPECT_EQ(stove->getComponent<noodle::jellyeffect>(), nullptr);

    ASSERT_TRUE(f.dropIntoPan("salt"));
    f.w.advanceFrames(kSaltFrames);
    EXPECT_TRUE(f.hintShown("ind3"));
    EXPECT_TRUE(button(f, "stovebtn")->enabled());
    EXPECT_NE(stove->getComponent<noodle::jellyeffect>(), nullptr);
    f.w.advanceSeconds(1);
    EXPECT_NE(stove->localScale(), (nk::Vec3{1, 1, 1})) << "it pulses";

    f.tap("stovebtn");
    EXPECT_FALSE(f.hintShown("ind3"));
    EXPECT_FALSE(button(f, "stovebtn")->enabled());
    EXPECT_EQ(nk::Tween::Count(stove), 0);
    EXPECT_EQ(f.spriteOf("stovebtn"), "stove_btn_on");
    EXPECT_TRUE(animating(f, "fire"));
    EXPECT_EQ(f.draggable(), f.find("spoon"));
    EXPECT_TRUE(f.hintShown("ind1"));
    expectNear(f.find("ind1")->getComponent<noodle::HintHand>()->givenPlace(), at(5.98f, 0.7f), "hand at the spoon");
    // The press does not scale the button back over where the pulse stopped.
    const nk::Vec3 stopped = stove->localScale();
    EXPECT_NE(stopped, (nk::Vec3{1, 1, 1}));
    f.w.advanceSeconds(1);
    EXPECT_EQ(stove->localScale(), stopped);

    ASSERT_TRUE(f.dropIntoPan("spoon"));
    f.w.advanceFrames(kSpoonFrames);
    EXPECT_FALSE(animating(f, "fire"));
    EXPECT_EQ(f.spriteOf("fire"), "") << "the fire is out";
    EXPECT_EQ(f.spriteOf("stovebtn"), "stove_btn_off");
}

TEST(FryScene, ThePiecesShowTheChosenShapeRawFromTheStartAndCookedAfterStirring) {
    for (int shape : {0, 4}) {  // 0: no choice made, the first shape
        SCOPED_TRACE(shape);
        FryStep f;
        if (shape) noodle::SelectionScene::SelectedPastaType = shape;
        const std::string s = std::to_string(shape ? shape : 1);
        f.open();
        EXPECT_EQ(f.pastaLooks(), std::vector<std::string>(5, "pasta_raw_" + s));
        ASSERT_NO_FATAL_FAILURE(f.playUntil("spoon"));
        EXPECT_EQ(f.pastaLooks(), std::vector<std::string>(5, "pasta_raw_" + s));
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(f.find("pasta" + std::to_string(i))->parent(), f.find("saucepan")) << "in the pan";
        ASSERT_TRUE(f.dropIntoPan("spoon"));
        f.w.advanceFrames(kSpoonFrames);
        EXPECT_EQ(f.pastaLooks(), std::vector<std::string>(5, "pasta_cooked_" + s));
        EXPECT_EQ(FryStep::sortingOrder(f.find("pan_water")), 10) << "the cooked pieces lie under water";
    }
}

// The bowl tips: every piece slides to its marker in the pan and turns upright there.
TEST(FryScene, TheBowlTipsAndEveryPieceSlidesToItsPlaceInThePan) {
    FryStep f;
    f.open();
    ASSERT_NO_FATAL_FAILURE(f.playUntil("bowl"));
    ASSERT_TRUE(f.dropIntoPan("bowl"));
    const uint64_t dropped = f.hitFrame;
    nk::Object* bowl = f.find("bowl");
    expectNear(bowl->localPosition(), at(3.14f, 1.12f), "tipping place");
    EXPECT_EQ(FryStep::sortingOrder(bowl), 7);
    EXPECT_FALSE(f.hintShown("ind1"));
    EXPECT_FALSE(f.hintShown("ind2"));
    while (f.frame() < dropped + 60) f.w.step();
    EXPECT_NEAR(bowl->localEulerAngles().z, 40, 1e-3);
    while (f.frame() < dropped + 120) f.w.step();
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        expectNear(f.find("pasta" + n)->localPosition(), f.find("panpos" + n)->localPosition(), "in the pan");
        EXPECT_NEAR(f.find("pasta" + n)->localEulerAngles().z, 0, 1e-3);
    }
    while (f.frame() < dropped + kBowlFrames + 30) f.w.step();  // the slide home ends after the salt's turn came
    EXPECT_NEAR(bowl->localEulerAngles().z, 0, 1e-3);
    expectNear(bowl->localPosition(), at(5.218f, -1.353f), "home");
}

// With five pieces the first pass to the right is cut short: the spoon turns back before x 2.78.
TEST(FryScene, TheSpoonStirsFromWhereItIsAndWithFivePiecesTurnsBackBeforeTheRight) {
    FryStep f;
    f.open();
    ASSERT_NO_FATAL_FAILURE(f.playUntil("spoon"));
    ASSERT_TRUE(f.dropIntoPan("spoon"));
    const uint64_t dropped = f.hitFrame;
    nk::Object* spoon = f.find("spoon");
    EXPECT_NEAR(spoon->localPosition().y, 0.21f, 1e-4);
    EXPECT_EQ(FryStep::sortingOrder(spoon), 9);
    EXPECT_TRUE(animating(f, "spoon"));

    const float turnedAt = 2.53f + (1.27f - 2.53f) / 3;              // a third of the way left after 1 s
    const float backAt = turnedAt + (2.78f - turnedAt) * 150 / 180;  // 2.5 s of its 3 s to the right
    float rightmost = -100;
    while (f.frame() < dropped + 60) f.w.step();
    EXPECT_NEAR(spoon->localPosition().x, turnedAt, 1e-4);
    while (f.frame() < dropped + 270) {
        f.w.step();
        rightmost = std::max(rightmost, spoon->localPosition().x);
    }
    EXPECT_NEAR(rightmost, backAt, 1e-4);
    EXPECT_LT(rightmost, 2.7f);
    EXPECT_NEAR(f.find("pasta1")->localEulerAngles().z, 150, 1e-3) << "every piece tipped over";
    EXPECT_NEAR(f.find("pasta5")->localEulerAngles().z, 150, 1e-3);
    while (f.frame() < dropped + 330) f.w.step();
    EXPECT_NEAR(f.find("pasta1")->localEulerAngles().z, 0, 1e-3) << "and turns back, cooked";
    while (f.frame() < dropped + kSpoonFrames) f.w.step();
    EXPECT_FALSE(animating(f, "spoon"));
    EXPECT_EQ(f.spriteOf("spoon"), "spoon");
    EXPECT_EQ(FryStep::sortingOrder(spoon), 7);
    EXPECT_TRUE(f.find("endpar")->getComponent<nk::ParticleSystem>()->isPlaying());
    f.w.advanceSeconds(1);
    expectNear(spoon->localPosition(), at(5.379f, -0.42f), "home");
}

// The tap is a toy: it works whatever the step is doing, and closing it drains the sink only after 2 s.
TEST(FryScene, TheTapTurnsOnAndOffInAnyStateAndTheSinkDrainsTwoSecondsAfterItCloses) {
    FryStep f;
    f.open();
    nk::Object* sink = f.find("sink_water");
    auto tapNumber = [&] { return button(f, "tap-off")->ObjectNumber; };
    // A tap on the tap; the frame its handler ran (the finger lifted) is when the number flipped.
    auto tapTheTap = [&] {
        const int before = tapNumber();
        f.w.pressAt(FryStep::centre(f.find("tap-off")));
        f.w.advanceFrames(6);
        f.w.release();
        for (int i = 0; i < 6 && tapNumber() == before; ++i) f.w.step();
        return f.frame();
    };
    f.w.step();
    const uint64_t opened = tapTheTap();  // while the items are still arriving
    EXPECT_EQ(tapNumber(), 2);
    EXPECT_EQ(f.spriteOf("tap-off"), "tap_on");
    EXPECT_TRUE(animating(f, "tap_water"));
    EXPECT_TRUE(animating(f, "sink_water"));

    ASSERT_TRUE(f.waitUntilDraggable("jug"));
    while (f.frame() < opened + 120) f.w.step();
    EXPECT_NEAR(sink->localScale().x, nk::evaluateEase(nk::Ease::spring, 2.0f / 3), 1e-4);
    EXPECT_EQ(f.spriteOf("tap-off"), "tap_on") << "the button's own press looks never switch it back";
    const uint64_t closed = tapTheTap();
    EXPECT_EQ(tapNumber(), 1);
    EXPECT_EQ(f.spriteOf("tap-off"), "tap_off");
    EXPECT_EQ(f.spriteOf("tap_water"), "");
    EXPECT_FALSE(animating(f, "tap_water"));
    EXPECT_FALSE(animating(f, "sink_water"));
    EXPECT_EQ(f.draggable(), f.find("jug")) << "the step goes on beside the toy";

    while (f.frame() < opened + 180) f.w.step();
    EXPECT_EQ(sink->localScale().x, 1) << "the sink fills on while the drain waits";
    while (f.frame() < closed + 120) f.w.step();
    EXPECT_EQ(sink->localScale(), (nk::Vec3{1, 1, 1}));
    while (f.frame() < closed + 240) f.w.step();
    EXPECT_NEAR(sink->localScale().x, 0.5f, 1e-4);
    while (f.frame() < closed + 360) f.w.step();
    EXPECT_EQ(sink->localScale(), (nk::Vec3{0, 0, 1}));

    f.w->sendMessage(f.find("GameController"), "SinkHandling", 3);  // neither on nor off
    EXPECT_EQ(tapNumber(), 1);
    EXPECT_FALSE(animating(f, "tap_water"));

    ASSERT_TRUE(f.dropIntoPan("jug"));
    f.w.advanceSeconds(1);
    f.tap("tap-off");  // while the water pours
    EXPECT_EQ(tapNumber(), 2);
}

TEST(FryScene, NextLeadsToTheVegetableCuttingAndHomeToTheSelection) {
    for (const auto& [control, scene] : {std::pair{"next", "VegetableCutScene"}, std::pair{"home", "Selection"}}) {
        SCOPED_TRACE(control);
        FryStep f;
        f.open();
        f.w.advanceSeconds(1);
        f.find("next")->setPosition({0, 2.6f, 0});  // in view, clear of the items that still take a press
        f.tap(control);
        EXPECT_EQ(noodle::splashScene::NextSceneName, scene);
        EXPECT_EQ(f.w->sceneName(), "Loading");
    }
}

// Home in the middle of an item's work ends the work with the scene: its coins are never given.
TEST(FryScene, LeavingDuringAnItemsWorkGivesNoneOfItsCoins) {
    FryStep f;
    f.open();
    ASSERT_NO_FATAL_FAILURE(f.playUntil("salt"));
    EXPECT_EQ(f.coins(), 2);
    ASSERT_TRUE(f.dropIntoPan("salt"));
    f.w.advanceSeconds(2);
    f.tap("home");
    ASSERT_EQ(f.w->sceneName(), "Loading");
    f.w.advanceSeconds(0.5);
    ASSERT_TRUE(f.waitForScene("Selection"));
    f.w.advanceSeconds(5);
    EXPECT_EQ(f.w->prefs().getInt("TotalScore"), 2);
}

TEST(FryScene, AnItemLetGoAwayFromThePanHopsHomeStaysReadyAndTheHandComesBack) {
    FryStep f;
    f.open();
    ASSERT_TRUE(f.waitUntilDraggable("jug"));
    nk::Object* jug = f.find("jug");
    const nk::Vec3 home = jug->localPosition();
    f.w.pressAt(FryStep::centre(jug));
    f.w.step();
    EXPECT_FALSE(f.hintShown("ind1"));
    EXPECT_TRUE(f.hintShown("ind2"));
    EXPECT_FALSE(f.drag(jug, {at(-3, 1)}));
    EXPECT_TRUE(f.hintShown("ind1"));
    EXPECT_FALSE(f.hintShown("ind2"));
    f.w.advanceSeconds(0.8);
    expectNear(jug->localPosition(), home, "home");
    EXPECT_EQ(f.draggable(), jug);
    EXPECT_TRUE(f.dropIntoPan("jug"));
}

// Piece i lands on marker i: a scene with fewer markers than pieces does not load, rather than failing
// in the middle of the step.
TEST(FryScene, ASceneWithFewerPanMarkersThanPastaPiecesIsRefusedNamingTheField) {
    auto file = [](const std::string& name) {
        return nlohmann::json::parse(std::ifstream(std::string(NOODLE_ASSETS_DIR) + "/scenes/" + name + ".json"));
    };
    nlohmann::json scene = file("FryScene");
    for (auto& o : scene["objects"])
        if (o.value("name", "") == "GameController") o["components"][0]["SousPanPos"].erase(5);
    testing_support::SceneFolder folder({{"FryScene", scene}, {"shared/step", file("shared/step")}});
    testing_support::HeadlessOptions options;
    options.assetsDir = folder.path();
    FryStep f(options);
    try {
        f.open();
        FAIL() << "loaded";
    } catch (const nk::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("component 'FryScene', field 'SousPanPos': has 5 entries; it needs one "
                                             "for each of the 6 entries of BowlItems"),
                  std::string::npos)
            << e.what();
    }
}
