// The vegetable and the meat cutting steps, played with a finger: a card of the list, then the knife
// drawn into the piece and out again, stroke by stroke. Both steps run every test with their own
// numbers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effects/jellyeffect.h"
#include "effects/rightarrow.h"
#include "interaction/dg.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/GameManager.h"
#include "shell/splashScene.h"
#include "steps/MeatCuttingScene.h"
#include "steps/VegCuttingScene.h"
#include "support/StepDriver.h"

using testing_support::StepDriver;

namespace {

struct CutStep {
    const char* scene;
    const char* piece;
    const char* mask;
    const char* list;
    std::vector<std::string> cards;  // by number, from 1
    std::vector<std::string> items;
    const char* prefix;  // of the pictures
    int coins;
    int choosingSounds;         // "btn2" for each choice
    bool cutSoundInTheTrigger;  // where the "cut" plays
    const char* nextScene;
    const char* choose;  // the controller's method a card calls
    std::function<int()> selected;
    std::function<int&()> counter;
};

const CutStep kVeg{"VegetableCutScene",
                   "vegfull",
                   "vegmask",
                   "veglist",
                   {"card_carrot", "card_cucumber", "card_eggplant", "card_pepper"},
                   {"carrot", "cucumber", "eggplant", "pepper"},
                   "veg",
                   15,
                   1,
                   false,
                   "MeatCutScene",
                   "OnClickVeg",
                   [] { return int(noodle::VegCuttingScene::SelectedVegitable); },
                   []() -> int& { return noodle::GameManager::Instance().VegKnifeHitCountr; }};
const CutStep kMeat{"MeatCutScene",
                    "meatfull",
                    "meatmask",
                    "meatlist",
                    {"card_sausage", "card_ham", "card_salami"},
                    {"sausage", "ham", "salami"},
                    "meat",
                    10,
                    0,
                    true,
                    "CookingScene",
                    "OnClickMeat",
                    [] { return int(noodle::MeatCuttingScene::SelectedMeat); },
                    []() -> int& { return noodle::GameManager::Instance().MeatKnifeHitCountr; }};

constexpr nk::Vec3 kKnifeHome{1.7f, 0.95f, 0};  // left of the progress bar

struct Cutting : StepDriver {
    const CutStep& step;
    explicit Cutting(const CutStep& s, testing_support::HeadlessOptions options = {}) : StepDriver(options), step(s) {}

    nk::Object* knife() { return find("knife"); }
    nk::Object* slice(int k) { return find("slice" + std::to_string(k)); }
    bool sliceShown(int k) { return slice(k)->getComponent<nk::SpriteRenderer>()->enabled(); }
    std::string picture(nk::Object* o) { return w->sprites().name(o->getComponent<nk::SpriteRenderer>()->sprite.id); }
    int handles() { return countOf<noodle::dg>(knife()); }
    int wobbles() { return countOf<noodle::jellyeffect>(knife()); }
    int pickUpSounds() {
        int n = 0;
        for (auto& p : w->audio().history()) n += p.clip.rfind("random", 0) == 0;
        return n;
    }
    int played(const std::string& clip) {
        int n = 0;
        for (auto& p : w->audio().history()) n += p.clip == clip;
        return n;
    }
    template <class T>
    static int countOf(nk::Object* o) {
        int n = 0;
        for (auto& c : o->components()) n += dynamic_cast<T*>(c.get()) && !c->destroyed();
        return n;
    }

    // A tap on the card with this number, where it is now.
    // Every collider of the list lies past the right edge of the picture.
    bool listGone() {
        const float edge = w->mainCamera()->halfExtents().x;
        for (nk::Component* c : w->components())
            if (auto* box = dynamic_cast<nk::BoxCollider*>(c))
                for (const nk::Object* o = &box->object(); o; o = o->parent())
                    if (o->name() == step.list && box->worldBox().min.x <= edge) return false;
        return true;
    }
    void choose(int number) {
        w.pressAt(find(step.cards[size_t(number - 1)])->position());
        w.advanceFrames(6);
        w.release();
        w.step();
    }
    void openAndChoose(int number) {
        open(step.scene);
        advanceSeconds(1);  // the list slides in
        choose(number);
        advanceSeconds(1.1);  // the piece lands and the knife gets its handle
    }
    // The knife into the piece and back out to its place, let go there; then the hops end.
    bool stroke() {
        const bool hit = drag(knife(), std::vector<nk::Vec3>{centre(find(step.piece)), kKnifeHome});
        advanceSeconds(1.2);
        return hit;
    }
    // The knife in and out of the piece a frame at a time, `entries` times, all inside 0.1 s.
    void quickStrokes(int entries) {
        const nk::Vec3 in = centre(find(step.piece));
        w.pressAt(kKnifeHome);
        w.step();
        for (int e = 0; e < entries; ++e) {
            w.moveTo(in);
            w.step();
            w.moveTo(kKnifeHome);
            w.step();
        }
        w.release();
        w.step();
    }
};

class CuttingStep : public ::testing::TestWithParam<CutStep> {};

}  // namespace

TEST_P(CuttingStep, EightStrokesCutEightSlicesAndTheNinthFinishesWithTheCoins) {
    const CutStep& step = GetParam();
    Cutting s(step);
    s.open(step.scene);
    s.advanceSeconds(1);
    EXPECT_EQ(s.handles(), 0) << "no knife before a choice";
    s.choose(2);
    EXPECT_EQ(step.selected(), 2);
    EXPECT_EQ(s.played("btn2"), step.choosingSounds);
    const std::string item = std::string(step.prefix) + "_" + step.items[1];
    EXPECT_EQ(s.picture(s.find(step.piece)), item);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(s.picture(s.slice(k)), item + "_slice");
    s.advanceSeconds(1.1);
    EXPECT_EQ(s.handles(), 1);
    EXPECT_EQ(s.wobbles(), 1);
    EXPECT_TRUE(s.listGone());

    const float maskX = s.find(step.mask)->localPosition().x;
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE("stroke " + std::to_string(k));
        ASSERT_TRUE(s.stroke());
        EXPECT_TRUE(s.w.logged("KnifeHitCountr" + std::to_string(k + 1)));
        EXPECT_TRUE(s.sliceShown(k));
        if (k < 8) {
            EXPECT_FALSE(s.sliceShown(k + 1));
        }
        EXPECT_EQ(s.slice(k)->localPosition(), s.find("slicepos" + std::to_string(k))->localPosition());
        EXPECT_NEAR(s.find(step.mask)->localPosition().x, maskX - 0.2f * float(k), 1e-4);
        EXPECT_EQ(s.played("cut"), k);
        EXPECT_EQ(s.pickUpSounds(), k) << "one pick-up sound a stroke, the knife's own";
        EXPECT_EQ(s.coins(), 0);
    }

    ASSERT_TRUE(s.stroke());
    EXPECT_TRUE(s.w.logged("KnifeHitCountr Else9"));
    EXPECT_EQ(s.coins(), step.coins);
    EXPECT_EQ(s.played("cut"), step.cutSoundInTheTrigger ? 9 : 8);
    EXPECT_EQ(s.handles(), 0);
    EXPECT_EQ(s.knife()->getComponent<nk::BoxCollider>(), nullptr);
    EXPECT_EQ(s.find(step.mask)->parent(), s.find(step.piece)) << "the mask goes along with the piece";
    EXPECT_EQ(s.find(step.piece)->localPosition(), (nk::Vec3{-8.4f, -0.06f, 0}));
    EXPECT_EQ(s.knife()->localPosition(), (nk::Vec3{3.28f, -1.02f, 0}));

    // The knife can no longer be dragged: a finger on it moves nothing.
    s.w.drag(s.knife()->position(), s.centre(s.find(step.piece)));
    s.advanceSeconds(1);
    EXPECT_EQ(s.knife()->localPosition(), (nk::Vec3{3.28f, -1.02f, 0}));

    s.advanceSeconds(3);  // the banner pops 1 s + 1.5 s after the stroke, for 1 s; then "next" slides in
    EXPECT_NE(s.find("next")->getComponent<noodle::rightarrow>(), nullptr);
    s.tap("next");
    EXPECT_EQ(noodle::splashScene::NextSceneName, step.nextScene);
}

// At every shape from 4:3 to 21:9 the list leaves the picture after a choice, and a second choice,
// quick or after the landing, changes nothing: one piece, one knife handle, one wobble.
TEST_P(CuttingStep, TheListLeavesThePictureAtEveryShapeAndAChoiceIsMadeOnce) {
    const CutStep& step = GetParam();
    for (nk::Vec2 shape : {nk::Vec2{1024, 768}, nk::Vec2{1280, 720}, nk::Vec2{2340, 1080}, nk::Vec2{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(int(shape.x)) + "x" + std::to_string(int(shape.y)));
        testing_support::HeadlessOptions options;
        options.screen = shape;
        Cutting s(step, options);
        for (const char* lock : {"LockVeg3", "LockMeat3"}) s.w->prefs().setInt(lock, 1);  // both third cards open
        s.open(step.scene);
        s.advanceSeconds(1);
        s.choose(1);
        s.advanceSeconds(0.2);
        s.w->sendMessage(s.find("GameController"), step.choose, 3);  // the cards have started to leave
        s.advanceSeconds(1.2);
        EXPECT_TRUE(s.listGone());
        EXPECT_EQ(step.selected(), 1);
        EXPECT_EQ(s.handles(), 1);
        EXPECT_EQ(s.picture(s.find(step.piece)), std::string(step.prefix) + "_" + step.items[0]);
        s.w->sendMessage(s.find("GameController"), step.choose, 2);
        s.advanceSeconds(1.1);
        EXPECT_EQ(step.selected(), 1);
        EXPECT_EQ(s.handles(), 1);
        EXPECT_EQ(s.wobbles(), 1);
    }
}

TEST_P(CuttingStep, StrokesInsideTheWaitAreHeldBackAndNeverReachPastTheEighthSlice) {
    const CutStep& step = GetParam();
    Cutting s(step);
    s.openAndChoose(1);

    s.quickStrokes(2);  // the second arrives while the first waits its 0.1 s
    s.advanceSeconds(1.3);
    EXPECT_EQ(step.counter(), 3);
    EXPECT_TRUE(s.sliceShown(1));
    EXPECT_TRUE(s.sliceShown(2));
    EXPECT_EQ(s.slice(2)->localPosition(), s.find("slicepos2")->localPosition());

    for (int k = 3; k <= 7; ++k) ASSERT_TRUE(s.stroke());
    s.quickStrokes(3);  // slice 8, the finishing stroke, and one more that finds the board cleared
    s.advanceSeconds(1.3);
    EXPECT_EQ(s.w.countLogged("KnifeHitCountr9"), 1);
    EXPECT_EQ(s.w.countLogged("KnifeHitCountr Else9"), 1);
    EXPECT_EQ(s.coins(), step.coins);
    EXPECT_EQ(step.counter(), 9);
    EXPECT_EQ(s.slice(8)->localPosition(), s.find("slicepos8")->localPosition());
}

TEST_P(CuttingStep, LeavingHalfWayStartsAgainAtSliceOneAndKeepsTheChoice) {
    const CutStep& step = GetParam();
    Cutting s(step);
    s.openAndChoose(2);
    for (int k = 1; k <= 3; ++k) ASSERT_TRUE(s.stroke());
    s.tap("home");
    EXPECT_EQ(noodle::splashScene::NextSceneName, "Selection");

    s.open(step.scene);
    EXPECT_EQ(step.counter(), 1);
    EXPECT_EQ(step.selected(), 2);
    EXPECT_FALSE(s.sliceShown(1));
    s.advanceSeconds(1);
    s.choose(1);
    s.advanceSeconds(1.1);
    ASSERT_TRUE(s.stroke());
    EXPECT_TRUE(s.sliceShown(1));
    EXPECT_FALSE(s.sliceShown(2));
    EXPECT_EQ(step.counter(), 2);
}

TEST_P(CuttingStep, TheKnifeHoppingHomeThroughThePieceIsNoStroke) {
    const CutStep& step = GetParam();
    Cutting s(step);
    s.openAndChoose(1);
    // Round the piece to below it, and let go there: the hop home leads up through the piece.
    EXPECT_FALSE(s.drag(s.knife(), std::vector<nk::Vec3>{{5, 0.95f, 0}, {5, -3.4f, 0}, {-0.55f, -3.4f, 0}}));
    const nk::Box piece = s.find(step.piece)->getComponent<nk::BoxCollider>()->worldBox();
    bool passedThrough = false;
    for (int f = 0; f < 60; ++f) {
        passedThrough |= s.knife()->getComponent<nk::BoxCollider>()->worldBox().overlaps(piece);
        s.w.step();
    }
    EXPECT_TRUE(passedThrough);
    EXPECT_EQ(s.knife()->localPosition(), kKnifeHome);
    EXPECT_EQ(step.counter(), 1);
    EXPECT_FALSE(s.sliceShown(1));
    EXPECT_EQ(s.w.countLogged("hit is::" + std::string(step.prefix)), 0);

    // Pressed where it stands, the knife is still there to cut with.
    ASSERT_TRUE(s.stroke());
    EXPECT_EQ(step.counter(), 2);
}

INSTANTIATE_TEST_SUITE_P(BothBoards, CuttingStep, ::testing::Values(kVeg, kMeat),
                         [](const ::testing::TestParamInfo<CutStep>& p) { return std::string(p.param.prefix); });

TEST_P(CuttingStep, OnlyTheKnifesTagIsAStrokeButEveryHeldItemIsHeard) {
    const CutStep& step = GetParam();
    Cutting s(step);
    s.openAndChoose(1);
    s.knife()->setTag("spoon");
    ASSERT_TRUE(s.stroke());
    EXPECT_TRUE(s.w.logged("hit is::spoon"));
    EXPECT_EQ(s.played("cut"), step.cutSoundInTheTrigger ? 1 : 0) << "the meat board says cut to all";
    EXPECT_EQ(step.counter(), 1);
    EXPECT_FALSE(s.sliceShown(1));
    EXPECT_EQ(s.handles(), 1);
}

TEST_P(CuttingStep, ANumberWithoutAPictureChoosesNothing) {
    const CutStep& step = GetParam();
    Cutting s(step);
    s.open(step.scene);
    const std::string method = step.choosingSounds ? "OnClickVeg" : "OnClickMeat";
    for (int number : {0, int(step.cards.size()) + 1, -3}) {
        SCOPED_TRACE(number);
        s.w->sendMessage(s.find("GameController"), method, number);
        s.advanceSeconds(1.2);
        EXPECT_EQ(step.selected(), 1);
        EXPECT_EQ(s.handles(), 0);
    }
}

// The list under the interface canvas scrolls like any other: the fourth vegetable starts below the
// viewport and comes up with a push of the finger.
TEST(VegetableList, TheFourthVegetableIsReachedByPushingTheListUp) {
    Cutting s(kVeg);
    s.open(kVeg.scene);
    s.advanceSeconds(1);
    s.choose(4);  // below the viewport: no card there to tap
    EXPECT_EQ(s.played("btn2"), 0);

    const nk::Vec3 middle = s.find("vegview")->position();
    s.w.drag(middle, middle + nk::Vec3{0, 1.5f, 0}, 20);
    s.advanceSeconds(2);
    EXPECT_EQ(s.played("btn2"), 0) << "a push never chooses";
    s.choose(4);
    EXPECT_EQ(noodle::VegCuttingScene::SelectedVegitable, 4);
    EXPECT_EQ(s.picture(s.find("vegfull")), "veg_pepper");
}

// A locked card on the list: a tap meets the lock (its pop-up opens), never chooses the card.
TEST_P(CuttingStep, ALockedCardOpensItsPopUpAndIsNotChosen) {
    const CutStep& step = GetParam();
    Cutting s(step);
    s.open(step.scene);
    s.advanceSeconds(1.2);
    s.choose(3);
    s.advanceSeconds(0.5);  // the lock is a button: its press look ends before its call
    EXPECT_EQ(step.selected(), 1) << "the choice stays what it was";
    EXPECT_TRUE(s.find("WatchAdsPop")->activeSelf()) << "a video opens it";
}
