// The tween-on-start helpers that designers put in scene files: a move, a turn and a scale, each
// with its target, time, delay, ease (by number or by name) and loop, and the once-a-run move.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "effects/MoveHelperSplash.h"
#include "platform/core/World.h"
#include "platform/tween/Ease.h"
#include "support/HeadlessWorld.h"
#include "support/SceneFolder.h"

using nlohmann::json;
using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;
using testing_support::SceneFolder;

namespace {

// A scene of decorations, each an object placed at `at` with one helper of the given settings.
json sceneOf(const std::vector<std::pair<nk::Vec3, json>>& helpers) {
    // Objects are named deco0, deco1 and so on in list order, which is what Decorated::deco relies
    // on.
    json objects = json::array();
    for (size_t i = 0; i < helpers.size(); ++i) {
        const auto& [at, helper] = helpers[i];
        objects.push_back({{"name", "deco" + std::to_string(i)},
                           {"position", {at.x, at.y, at.z}},
                           {"components", json::array({helper})}});
    }
    return {{"objects", objects}};
}

// The folder is declared before the world because members are built in that order and the world's
// options need the folder's path. Destruction runs the other way, so the scene files outlive the
// world that reads them.
struct Decorated {
    SceneFolder folder;
    HeadlessWorld w;
    explicit Decorated(std::map<std::string, json> scenes) : folder(scenes), w(optionsFor(folder)) {}
    // Static, because it runs in the constructor's initializer list, before the world member
    // exists.
    static HeadlessOptions optionsFor(const SceneFolder& f) {
        HeadlessOptions o;
        o.assetsDir = f.path();
        return o;
    }
    // Looks in the scene loaded now, so the same index means another object after a scene change.
    // The index must belong to an existing decoration.
    nk::Object& deco(int i) { return *w->find("deco" + std::to_string(i)); }
};

void expectAt(const nk::Object& o, float x, float y, const std::string& when) {
    EXPECT_NEAR(o.position().x, x, 1e-4) << when;
    EXPECT_NEAR(o.position().y, y, 1e-4) << when;
}

}  // namespace

TEST(MoveHelperSplash, AMoveFromWithADelayWaitsAtItsTargetThenTravelsBackToWhereItWasPlaced) {
    // The first helper of a run plays the once-a-run move, made in its first frame and so a frame
    // behind; a later one plays its plain tween. Both must go back.
    for (const bool firstOfTheRun : {true, false}) {
        Decorated d({{"Room", sceneOf({{{-1, 1, 0.5f},
                                        {{"type", "MoveHelperSplash"},
                                         {"toTransform", "MoveFrom"},
                                         {"EndPoint", {3, 0, 7}},
                                         {"delay", 2}}}})}});
        // The flag is static and outlives each world, so every pass sets it, and does so before
        // the load creates the helper.
        noodle::MoveHelperSplash::playTweenForOnce = firstOfTheRun;
        d.w->loadSceneNow("Room");
        const std::string run = firstOfTheRun ? " (first of the run)" : " (later)";
        nk::Object& o = d.deco(0);
        expectAt(o, 3, 0, "on creation" + run);
        // EndPoint asks for z 7, yet the object keeps the 0.5 it was placed with.
        EXPECT_FLOAT_EQ(o.position().z, 0.5f) << "z is left alone" << run;
        const int behind = firstOfTheRun ? 1 : 0;
        // The delay of 2 s is 120 frames, plus the one frame by which the once-a-run move starts
        // late.
        d.w.advanceFrames(120 + behind);
        expectAt(o, 3, 0, "through the delay" + run);
        d.w.advanceFrames(30);
        // The travel takes 60 frames, so after 30 the object is midway between (3, 0) and (-1, 1):
        // (1, 0.5).
        expectAt(o, 1, 0.5f, "half way back, linear" + run);
        // The first 30 of these frames finish the travel, and the other 60 show that it neither
        // loops nor drifts on.
        d.w.advanceFrames(90);
        expectAt(o, -1, 1, "back where it was placed, and it stays" + run);
    }
}

TEST(MoveHelperSplash, PlayOnceHoldsItsTweenBackAndOnlyTheFirstHelperOfTheRunPlaysTheOnceMove) {
    const json once = {{"type", "MoveHelperSplash"}, {"playOnce", true}, {"EndPoint", {2, 2, 0}}};
    Decorated d({{"Room", sceneOf({{{0, 0, 0}, once}, {{1, 0, 0}, once}})}, {"Hall", sceneOf({{{0, 0, 0}, once}})}});
    d.w->loadSceneNow("Room");
    d.w.advanceSeconds(3);
    expectAt(d.deco(0), 2, 2, "the first helper of the run played the once move");
    // The second helper gets neither move: playOnce holds back its own tween, and the once-a-run
    // move went to the first.
    expectAt(d.deco(1), 1, 0, "a playOnce helper starts nothing on creation");
    d.w->loadScene("Hall");
    d.w.advanceSeconds(3);
    // Both scenes have a deco0, so the scene must be confirmed before the position is read;
    // otherwise the old object could be measured.
    ASSERT_EQ(d.w->sceneName(), "Hall");
    expectAt(d.deco(0), 0, 0, "once a run, not once a scene");
}

TEST(ScaleHelperSplash, LeftAtItsDefaultsShrinksToNothingInASecondOnce) {
    // Only the type is given, so target, time, ease and loop all come from the component's
    // defaults.
    Decorated d({{"Room", sceneOf({{{0, 0, 0}, {{"type", "ScaleHelperSplash"}}}})}});
    d.w->loadSceneNow("Room");
    nk::Object& o = d.deco(0);
    d.w.advanceFrames(30);
    EXPECT_NEAR(o.localScale().x, 0.5f, 1e-4) << "linear";
    EXPECT_NEAR(o.localScale().y, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(o.localScale().z, 1) << "z stays";
    d.w.advanceFrames(30);
    EXPECT_NEAR(o.localScale().x, 0, 1e-6);
    EXPECT_NEAR(o.localScale().y, 0, 1e-6);
    d.w.advanceFrames(120);
    EXPECT_NEAR(o.localScale().x, 0, 1e-6) << "no loop";
}

TEST(RotateHelperSplash, APingPongSwingsBetweenItsPlacedTurnAndItsTargetForever) {
    // Ease 13 is easeOutSine in the scene files' numbering; loop 2 is pingPong.
    Decorated d({{"Room", sceneOf({{{0, 0, 0},
                                    {{"type", "RotateHelperSplash"},
                                     {"EaseType", 13},
                                     {"loopType", 2},
                                     {"EndingRotation", {0, 180, 30}}}}})}});
    d.w->loadSceneNow("Room");
    nk::Object& o = d.deco(0);
    d.w.advanceFrames(30);
    // easeOutSine is at sin(45 degrees), about 0.71, half way through, so y is near 127 and z near
    // 21 rather than 90 and 15.
    const float half = nk::evaluateEase(nk::Ease::easeOutSine, 0.5f);
    EXPECT_NEAR(o.eulerAngles().y, 180 * half, 1e-3);
    EXPECT_NEAR(o.eulerAngles().z, 30 * half, 1e-3);
    d.w.advanceFrames(30);
    // Each pass reads one end and then advances a full one-second swing. Odd swings end at the
    // target and even ones at the placed turn: frame 60 reads 180, frame 120 reads 0. Small timing
    // errors would add up over the 20 swings and show.
    for (int swing = 1; swing <= 20; ++swing) {
        const bool out = swing % 2 == 1;
        EXPECT_NEAR(o.eulerAngles().y, out ? 180 : 0, 1e-3) << "swing " << swing;
        EXPECT_NEAR(o.eulerAngles().z, out ? 30 : 0, 1e-3) << "swing " << swing;
        d.w.advanceFrames(60);
    }
}
