// What a child who cannot read is shown: every hand whole inside the picture and clear of the coin
// counter, at the shapes from 4:3 to 21:9, through a whole dish; a hand at each step's first move,
// back after five quiet seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "app/autoplay/Autoplay.h"
#include "interaction/HintHand.h"
#include "interaction/PlayBy.h"
#include "interaction/PlayByInput.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "steps/NextMoveCue.h"
#include "support/AutoplayRun.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;

namespace {

const nk::Vec2 kShapes[] = {{1024, 768}, {1280, 720}, {2340, 1080}, {2560, 1080}};

struct Rect {
    float left, right, bottom, top;
};

// A drawn picture's world rectangle (the hand is 130 x 150 SVG units, the coin bar 280 x 84).
Rect rectOf(const nk::Object& o, nk::Vec2 pictureUnits) {
    const nk::Vec3 p = o.position(), s = o.lossyScale();
    nk::Vec2 half{std::abs(pictureUnits.x * s.x) / 200, std::abs(pictureUnits.y * s.y) / 200};
    const float turn = std::fmod(std::abs(o.eulerAngles().z), 180.0f);
    if (turn > 45 && turn < 135) std::swap(half.x, half.y);
    return {p.x - half.x, p.x + half.x, p.y - half.y, p.y + half.y};
}

bool overlap(Rect a, Rect b) { return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top; }

std::string describe(Rect r) {
    return "[" + std::to_string(r.left) + ", " + std::to_string(r.right) + "] x [" + std::to_string(r.bottom) + ", " +
           std::to_string(r.top) + "]";
}

}  // namespace

TEST(Cues, EveryHandShowsWholeInsideThePictureAndOffTheCoinCounterAtEveryShapeThroughAWholeDish) {
    for (nk::Vec2 shape : kShapes) {
        SCOPED_TRACE(std::to_string(int(shape.x)) + "x" + std::to_string(int(shape.y)));
        HeadlessOptions options;
        options.screen = shape;
        HeadlessWorld w(options);
        noodle::Autoplay player(std::nullopt);
        w->loadSceneNow("MixingScene");
        std::set<std::string> seen;  // scene and hand, once each
        int problems = 0;
        for (int frame = 0; frame < 400 * 60 && !player.finished() && problems < 5; ++frame) {
            nk::Input input;
            player.drive(w.world(), input);
            w->setInput(input);
            w->step(HeadlessWorld::kStep);
            const nk::Vec2 half = w->mainCamera()->halfExtents();
            const Rect picture{-half.x, half.x, -half.y, half.y};
            const nk::Object* coinbar = w->find("coinbar");
            for (nk::Component* c : w->components()) {
                auto* hand = dynamic_cast<noodle::HintHand*>(c);
                if (!hand || !hand->shown()) continue;
                seen.insert(w->sceneName() + " " + hand->object().name());
                const Rect r = rectOf(hand->object(), {130, 150});
                const bool inside = r.left >= picture.left && r.right <= picture.right && r.bottom >= picture.bottom &&
                                    r.top <= picture.top;
                const bool onCounter = coinbar && overlap(r, rectOf(*coinbar, {280, 84}));
                if (!inside || onCounter) {
                    ++problems;
                    ADD_FAILURE() << w->sceneName() << " " << hand->object().name() << " at " << describe(r)
                                  << (onCounter ? " covers the coin counter" : " leaves the picture");
                }
            }
        }
        EXPECT_TRUE(player.finished());
        // The steps' own hands and the cue's, in every step that has them.
        for (const char* expected :
             {"MixingScene handind", "MakingScene cuehand", "FryScene ind1", "FryScene ind3",
              "VegetableCutScene cuehand", "MeatCutScene cuehand", "CookingScene ind1", "TopingScene cuehand"})
            EXPECT_TRUE(seen.count(expected)) << expected;
    }
}

TEST(Cues, EachStepPointsAtItsFirstMoveAndAgainAfterFiveSecondsWithoutProgress) {
    struct Case {
        std::string scene;
        std::function<bool(const nk::Object&)> isFirstMove;
    };
    const Case cases[] = {
        {"MakingScene", [](const nk::Object& o) { return o.name() == "dough1" || o.name() == "dough2"; }},
        {"VegetableCutScene", [](const nk::Object& o) { return o.name() == "card_carrot"; }},
        {"MeatCutScene", [](const nk::Object& o) { return o.name().rfind("card_", 0) == 0; }},
        {"TopingScene", [](const nk::Object& o) { return o.name().rfind("tab_", 0) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        HeadlessWorld w;
        w->loadSceneNow(c.scene);
        auto* cue = w->find("cue")->getComponent<noodle::NextMoveCue>();
        const auto pointsAt = [&] { return cue->pointsAt(); };
        double waited = 0;
        while (!pointsAt() && waited < 4) {
            w.step();
            waited += HeadlessWorld::kStep;
        }
        ASSERT_TRUE(pointsAt()) << "no hand within 4 s of the start";
        EXPECT_TRUE(c.isFirstMove(*pointsAt())) << pointsAt()->name();
        EXPECT_TRUE(w->find("cuehand")->getComponent<noodle::HintHand>()->shown());

        // A touch on nothing in particular hides it; five seconds later it is back at the same move.
        w.pressAt({0, 3.3f, 0});
        w.advanceFrames(5);
        w.release();
        w.step();
        EXPECT_EQ(pointsAt(), nullptr);
        w.advanceSeconds(noodle::NextMoveCue::kAgainAfter - 0.2);
        EXPECT_EQ(pointsAt(), nullptr) << "not before five seconds";
        w.advanceSeconds(0.3);
        ASSERT_TRUE(pointsAt());
        EXPECT_TRUE(c.isFirstMove(*pointsAt())) << pointsAt()->name();
    }
}

// Keys play: the cue and the ring agree, on the dough first and, once the ring has picked it up, on
// the place that takes it; a key is the touch that hides the hand until five quiet seconds pass.
TEST(Cues, InKeysPlayTheHandPointsAtTheRingsNextStop) {
    HeadlessWorld w;
    noodle::choosePlayBy(w.world(), noodle::PlayBy::keys);
    w->loadSceneNow("MakingScene");
    auto* cue = w->find("cue")->getComponent<noodle::NextMoveCue>();
    noodle::PlayByInput ways;
    nk::PointerScript keys;
    const auto frame = [&](std::initializer_list<nk::Key> pressed = {}) {
        for (nk::Key k : pressed) keys.pressKey(k);
        nk::Input input = keys.nextFrame();
        ways.translate(w.world(), input);
        w->setInput(input);
        w->step(HeadlessWorld::kStep);
    };
    for (int i = 0; i < 240 && !cue->pointsAt(); ++i) frame();
    ASSERT_TRUE(cue->pointsAt());
    frame();  // the ring follows in the next frame
    ASSERT_TRUE(ways.ringOn());
    EXPECT_EQ(cue->pointsAt(), ways.ringOn()) << "the dough, not " << ways.ringOn()->name();

    frame({nk::Key::Select});
    frame();
    frame();
    ASSERT_TRUE(ways.carrying());
    ASSERT_TRUE(cue->pointsAt()) << "picked up, the dough waits for its place";
    const auto* place = cue->pointsAt()->getComponent<nk::BoxCollider>();
    ASSERT_TRUE(place && place->isTrigger) << cue->pointsAt()->name();
    nk::Object* theirPlace = cue->pointsAt();
    EXPECT_EQ(ways.ringOn(), theirPlace);

    // A key hides the hand; five quiet seconds later it is back, and the ring with it.
    frame({nk::Key::Next});
    EXPECT_EQ(cue->pointsAt(), nullptr) << "the key hid it";
    for (int i = 0; i < 6 * 60 && !cue->pointsAt(); ++i) frame();
    EXPECT_EQ(cue->pointsAt(), theirPlace);
    frame();
    EXPECT_EQ(ways.ringOn(), theirPlace);
}
