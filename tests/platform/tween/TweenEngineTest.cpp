/*
 * Checks tweens of an object's position, scale and rotation frame by frame in a headless world
 * that runs 60 frames to the second. A test starts tweens through static calls, advances the world
 * and compares the transform with the value the elapsed frames should give. End values are as a
 * rule compared exactly, points on the way with a small tolerance. Completions are sent by method
 * name to a component that is registered before the tests run and records the frame and the state
 * it saw. Objects made in one test share its world, so looping tests make a new object for each
 * case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/tween/TweenEngine.h"
#include "support/HeadlessWorld.h"

using nk::Ease;
using nk::LoopType;
using nk::Vec3;
using testing_support::HeadlessWorld;

namespace {

// Receives completions by name and notes when they came and what it saw then.
struct CompletionCounter : nk::Component {
    std::vector<uint64_t> frames;
    // This link does not keep the object alive: it tests false once the object is destroyed, which
    // the last test relies on.
    nk::Ref<nk::Object> watched;
    std::vector<float> watchedX;  // the watched object's x at each completion

    void Done() {
        frames.push_back(world().time().frameCount);
        if (watched) watchedX.push_back(watched->position().x);
    }
    void Chain() { nk::Tween::MoveTo(&object(), {.y = 1, .ease = Ease::linear}); }
    void DestroyWatched() { world().destroy(watched.get()); }

    static void describe(nk::Describe<CompletionCounter>& d) {
        d.method("Done", &CompletionCounter::Done);
        d.method("Chain", &CompletionCounter::Chain);
        d.method("DestroyWatched", &CompletionCounter::DestroyWatched);
    }
};

// Starts a tween of its object from its first Update, as game code does.
struct StartsATweenInUpdate : nk::Component {
    // Doubles as the sign that the tween was made: the first Update comes in frame 1, so 0 means
    // not yet.
    uint64_t madeInFrame = 0;
    void Update() override {
        if (madeInFrame) return;
        madeInFrame = world().time().frameCount;
        nk::Tween::MoveTo(&object(), {.x = 5.64f, .ease = Ease::linear});
    }
};

struct Registered {
    Registered() { nk::ComponentRegistry::instance().add<CompletionCounter>("TweenTestCompletionCounter"); }
};

// Pairs a tween call with the getter of the part it changes, so that one test body can run for all
// three kinds. The getters are local while the move and rotate calls work in world space by
// default; the two agree because the objects tested this way have no parent.
struct Kind {
    const char* name;
    void (*to)(nk::Object*, nk::TweenDef);
    Vec3 (nk::Object::*read)() const;
};
const Kind kKinds[] = {
    {"move", nk::Tween::MoveTo, &nk::Object::localPosition},
    {"scale", nk::Tween::ScaleTo, &nk::Object::localScale},
    {"rotate", nk::Tween::RotateTo, &nk::Object::localEulerAngles},
};

}  // namespace

class Tween : public ::testing::Test {
protected:
    // The static local registers the component once per process, even if the suite is set up again
    // in a repeated run.
    static void SetUpTestSuite() { static Registered once; }
    nk::Object* make(const std::string& name, Vec3 at = {}) {
        nk::Object* o = w->createObject(name);
        o->setLocalPosition(at);
        return o;
    }
    CompletionCounter* counterOn(nk::Object* o) { return o->addComponent<CompletionCounter>(); }
    HeadlessWorld w;
};

TEST_F(Tween, MadeInUpdateOfFrameNItFirstMovesInFrameNPlusOneAndLandsExactlyInFrameNPlus60) {
    nk::Object* o = make("next");
    auto* starter = o->addComponent<StartsATweenInUpdate>();
    w.step();
    ASSERT_EQ(starter->madeInFrame, 1u);
    EXPECT_EQ(o->position().x, 0) << "no step in the frame it was made";
    w.step();
    EXPECT_NEAR(o->position().x, 5.64f / 60, 1e-5f);
    // One step is done by frame 2, so 58 more make 59 of 60: the object is at about 5.55 and the
    // tween still counts.
    w.advanceFrames(58);  // frame 60
    EXPECT_LT(o->position().x, 5.64f);
    EXPECT_EQ(nk::Tween::Count(o), 1);
    w.step();  // frame 61
    EXPECT_EQ(o->position().x, 5.64f);
    EXPECT_EQ(nk::Tween::Count(o), 0);
}

TEST_F(Tween, OnlyTheGivenAxesAnimateAndThePassEndsExactlyOnTheTarget) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        nk::Object* o = make(kind.name, {1, 2, 3});
        o->setLocalScale({1, 2, 3});
        o->setLocalEulerAngles({1, 2, 3});
        kind.to(o, {.y = -4.37f, .time = 0.5f});
        w.advanceFrames(15);
        const Vec3 half = (o->*kind.read)();
        EXPECT_EQ(half.x, 1);
        EXPECT_EQ(half.z, 3);
        EXPECT_LT(half.y, 2);
        EXPECT_GT(half.y, -4.37f);
        w.advanceFrames(15);
        EXPECT_EQ((o->*kind.read)(), (Vec3{1, -4.37f, 3}));
        const Vec3 transform[] = {o->localPosition(), o->localScale(), o->localEulerAngles()};
        EXPECT_EQ(std::count(std::begin(transform), std::end(transform), Vec3{1, 2, 3}), 2)
            << "the other two parts of the transform are untouched";
    }
}

TEST_F(Tween, RotationTurnsThroughTheDegreesGivenNotTheShortestWay) {
    nk::Object* o = make("wheel");
    nk::Tween::RotateTo(o, {.z = -1080, .ease = Ease::linear});
    // A third of the one-second turn is a third of -1080, one full turn. A shortest-way rotation
    // would see no difference between 0 and -1080 and would not move.
    w.advanceFrames(20);
    EXPECT_NEAR(o->eulerAngles().z, -360, 1e-2f);
    w.advanceFrames(20);
    EXPECT_NEAR(o->eulerAngles().z, -720, 1e-2f);
    w.advanceFrames(20);
    EXPECT_EQ(o->eulerAngles().z, -1080);
}

TEST_F(Tween, MoveAndRotateAreInWorldSpaceUnlessLocalIsSet) {
    nk::Object* parent = make("parent", {10, 0, 0});
    parent->setLocalEulerAngles({0, 0, 30});
    nk::Object* inWorld = make("inWorld");
    nk::Object* inLocal = make("inLocal");
    // Passing false keeps the local values, so both start at local zero, which is world (10, 0,
    // 0). Had the world position been kept instead, the local y would be 5 and the check of
    // inLocal's local position below would fail.
    inWorld->setParent(parent, false);
    inLocal->setParent(parent, false);
    nk::Tween::MoveTo(inWorld, {.x = 12, .time = 0.5f});
    nk::Tween::RotateTo(inWorld, {.z = 90, .time = 0.5f});
    nk::Tween::MoveTo(inLocal, {.x = 2, .time = 0.5f, .local = true});
    nk::Tween::RotateTo(inLocal, {.z = 90, .time = 0.5f, .local = true});
    w.advanceFrames(30);
    EXPECT_NEAR(inWorld->position().x, 12, 1e-5f);
    EXPECT_NEAR(inWorld->position().y, 0, 1e-5f);
    EXPECT_EQ(inWorld->eulerAngles().z, 90);
    // The parent is turned by 30 degrees, so a world angle of 90 is a local angle of 60.
    EXPECT_EQ(inWorld->localEulerAngles().z, 60);
    EXPECT_EQ(inLocal->localPosition(), (Vec3{2, 0, 0}));
    EXPECT_EQ(inLocal->localEulerAngles().z, 90);
}

TEST_F(Tween, ASecondTweenOfTheSameKindReplacesTheFirstEvenAPausedOne) {
    nk::Object* o = make("banner");
    nk::Tween::MoveTo(o, {.x = 6, .ease = Ease::linear});
    nk::Tween::ScaleTo(o, {.x = 3, .ease = Ease::linear});
    w.advanceFrames(30);
    const float halfway = o->position().x;
    EXPECT_NEAR(halfway, 3, 1e-4f);

    // Pause takes in both the move and the scale. The new move must replace the paused one without
    // inheriting the pause, while the scale, being of another kind, stays paused at about 2.
    nk::Tween::Pause(o);
    nk::Tween::MoveTo(o, {.y = 2, .time = 0.5f, .ease = Ease::linear});  // starts from where the object is
    EXPECT_EQ(nk::Tween::Count(o), 2) << "the scale goes on beside the new move";
    w.advanceFrames(30);
    EXPECT_EQ(o->position(), (Vec3{halfway, 2, 0})) << "the first move is gone, the new one was not paused";
    EXPECT_NEAR(o->localScale().x, 2, 1e-4f) << "the paused scale stays paused";
    nk::Tween::ScaleTo(o, {.y = 4, .time = 0.5f});
    w.advanceFrames(30);
    EXPECT_EQ(o->localScale(), (Vec3{o->localScale().x, 4, 1}));
    EXPECT_EQ(nk::Tween::Count(o), 0);
}

// The sink water: the tap opens (a 3 s growth) and closes 2 s later (a shrink after 2 s). The growth
// must not stand frozen for the shrink's delay.
TEST_F(Tween, ADelayedReplacementLetsTheRunningTweenOfItsKindGoOnUntilTheDelayEnds) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        nk::Object* o = make(kind.name);
        auto x = [&] { return (o->*kind.read)().x; };
        o->setLocalScale({0, 1, 1});  // every kind starts from x 0
        kind.to(o, {.x = 3, .time = 3, .ease = Ease::linear});
        // The first tween covers 1 unit a second: 2 after 120 frames, 3 after 180. The second is
        // made at frame 120 and waits 120 frames, so for 60 of them the first tween still moves x
        // and for the other 60 nothing does. From then on x falls from 3 to 0 over 240 frames and
        // is 1.5 at the middle.
        w.advanceFrames(120);
        EXPECT_NEAR(x(), 2, 1e-4f);
        kind.to(o, {.x = 0, .time = 4, .delay = 2, .ease = Ease::linear});
        w.advanceFrames(60);
        EXPECT_EQ(x(), 3) << "the first one went on and landed";
        w.advanceFrames(60);
        EXPECT_EQ(x(), 3) << "the second begins as its delay ends, from where the object is";
        w.advanceFrames(120);
        EXPECT_NEAR(x(), 1.5f, 1e-4f);
        w.advanceFrames(120);
        EXPECT_EQ(x(), 0);
        EXPECT_EQ(nk::Tween::Count(o), 0);
    }
}

TEST_F(Tween, ANewTweenDropsOneOfItsKindStillWaitingOutItsDelay) {
    struct Case {
        const char* what;
        float secondDelay;
    };
    for (const Case& c : {Case{"undelayed", 0}, Case{"delayed", 0.5f}}) {
        SCOPED_TRACE(c.what);
        nk::Object* o = make("sink");
        nk::Tween::MoveTo(o, {.x = 3, .time = 3, .ease = Ease::linear});
        w.advanceFrames(30);
        nk::Tween::MoveTo(o, {.x = -4, .time = 1, .delay = 1, .ease = Ease::linear});  // closes...
        nk::Tween::MoveTo(o, {.x = 5, .time = 1, .delay = c.secondDelay, .ease = Ease::linear});  // ...opens again
        // Landing takes 60 frames, or 30 + 60 = 90 with the delay. The dropped tween would have
        // started 60 frames after it was made and reached -4 after 120, so waiting 120 frames more
        // would show it had it survived.
        w.advanceFrames(int(c.secondDelay * 60) + 60);
        EXPECT_EQ(o->position().x, 5);
        w.advanceFrames(120);
        EXPECT_EQ(o->position().x, 5) << "the waiting one never began";
        EXPECT_EQ(nk::Tween::Count(o), 0);
    }
}

TEST_F(Tween, FromSetsTheGivenAxesAtOnceAndTweensBackToWhereTheObjectWas) {
    nk::Object* o = make("plate", {1, 1, 0});
    nk::Tween::MoveFrom(o, {.x = -3, .time = 0.5f, .delay = 0.5f, .ease = Ease::linear});
    nk::Tween::ScaleFrom(o, {.x = 0, .y = 0, .time = 0.5f});
    EXPECT_EQ(o->position(), (Vec3{-3, 1, 0}));
    EXPECT_EQ(o->localScale(), (Vec3{0, 0, 1}));
    // The scale has no delay and ends on frame 30, the same frame in which the delay of the move
    // runs out. The move then goes from -3 back to 1, so 15 frames later it is at -1.
    w.advanceFrames(29);
    EXPECT_EQ(o->position(), (Vec3{-3, 1, 0})) << "it waits out its delay where it was put";
    w.step();
    EXPECT_EQ(o->localScale(), (Vec3{1, 1, 1}));
    w.advanceFrames(15);
    EXPECT_NEAR(o->position().x, -1, 1e-4f);
    w.advanceFrames(15);
    EXPECT_EQ(o->position(), (Vec3{1, 1, 0}));
}

TEST_F(Tween, LoopsCallTheCompletionAtTheEndOfEveryPassWhichEndsExactly) {
    struct Case {
        LoopType loop;
        float passEnds[3];
        float afterFirstFrameOfNextPass[2];
    };
    // Values where start + (target - start) is not exactly target in float: the end is written, not computed.
    const float start = 1.3f, target = -0.7f, perFrame = (target - start) / 30;
    const Case cases[] = {
        {LoopType::loop, {target, target, target}, {start + perFrame, start + perFrame}},
        {LoopType::pingPong, {target, start, target}, {target - perFrame, start + perFrame}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nk::EnumNames<LoopType>::names[int(c.loop)]);
        nk::Object* o = make("arrow", {start, 0, 0});
        auto* counter = counterOn(o);
        const uint64_t made = w->time().frameCount;
        nk::Tween::MoveTo(o, {.x = target, .time = 0.5f, .ease = Ease::linear, .loop = c.loop, .onComplete = "Done"});
        for (int pass = 0; pass < 3; ++pass) {
            // From the second pass on, the extra step at the foot of the loop has already used the
            // first of the pass's 30 frames.
            w.advanceFrames(pass == 0 ? 30 : 29);
            EXPECT_EQ(o->position().x, c.passEnds[pass]) << "pass " << pass;
            EXPECT_EQ(counter->frames.size(), size_t(pass + 1));
            if (pass == 2) break;
            w.step();
            // The frame after a pass end already moves: a loop jumps from -0.7 to about 1.233, one
            // step past the start, rather than spending a frame on 1.3. Ping-pong turns back
            // instead, to about -0.633.
            EXPECT_NEAR(o->position().x, c.afterFirstFrameOfNextPass[pass], 1e-4f) << "pass " << pass + 1;
        }
        EXPECT_EQ(counter->frames, (std::vector<uint64_t>{made + 30, made + 60, made + 90}));
        EXPECT_EQ(nk::Tween::Count(o), 1) << "a loop never ends by itself";
        // The world is shared by both cases, so an endless tween has to be stopped before the
        // next.
        nk::Tween::Stop(o);
    }
}

TEST_F(Tween, CompletionsRunAfterEveryTweenOfTheFrameOnTheirTargetOrElseTheTweenedObject) {
    nk::Object* controller = make("controller");
    auto* counter = counterOn(controller);
    nk::Object* first = make("first");
    nk::Object* second = make("second");
    counter->watched = second;
    auto* ownCounter = counterOn(second);
    // This one is made first, so if completions were sent as each tween finished, the controller
    // would see the second object still short of 4.
    nk::Tween::MoveTo(first, {.x = 1, .time = 0.5f, .onComplete = "Done", .onCompleteTarget = controller});
    nk::Tween::MoveTo(second, {.x = 4, .time = 0.5f, .onComplete = "Done"});
    nk::Tween::ScaleTo(second, {.x = 2, .time = 0.5f});  // no completion
    w.advanceFrames(30);
    EXPECT_EQ(counter->watchedX, std::vector<float>{4}) << "the second tween had finished its frame";
    EXPECT_EQ(ownCounter->frames.size(), 1u);
    EXPECT_TRUE(w.logLines().empty()) << "nothing was sent to the object without a receiver";
}

TEST_F(Tween, ACompletionMayStartTheNextTweenOfTheSameObject) {
    nk::Object* o = make("next");
    counterOn(o);
    nk::Tween::MoveTo(o, {.x = 1, .time = 0.5f, .ease = Ease::linear, .onComplete = "Chain"});
    w.advanceFrames(30);
    EXPECT_EQ(o->position(), (Vec3{1, 0, 0}));
    // The one counted is the move the completion started; the finished move is gone and did not
    // take its successor of the same kind with it.
    EXPECT_EQ(nk::Tween::Count(o), 1);
    w.step();
    EXPECT_NEAR(o->position().y, 1.0f / 60, 1e-5f);
    w.advanceFrames(59);
    EXPECT_EQ(o->position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(nk::Tween::Count(o), 0);
}

TEST_F(Tween, PausedTimeDoesNotCountAndResumeGoesOn) {
    nk::Object* o = make("batter");
    nk::Object* delayed = make("delayed");
    nk::Tween::MoveTo(o, {.x = 6, .ease = Ease::linear});
    nk::Tween::ScaleTo(o, {.x = 2, .ease = Ease::linear});
    nk::Tween::MoveTo(delayed, {.x = 1, .time = 0.5f, .delay = 0.5f, .ease = Ease::linear});
    w.advanceFrames(15);
    nk::Tween::Pause(delayed);  // in the middle of its delay
    w.advanceFrames(15);
    nk::Tween::Pause(o);
    const Vec3 at = o->position(), scale = o->localScale();
    w.advanceFrames(30);
    EXPECT_EQ(o->position(), at);
    EXPECT_EQ(o->localScale(), scale);
    EXPECT_EQ(nk::Tween::Count(o), 2);
    nk::Tween::Resume(o);
    nk::Tween::Resume(delayed);
    w.advanceFrames(29);
    EXPECT_LT(o->position().x, 6);
    w.step();
    EXPECT_EQ(o->position().x, 6);
    EXPECT_EQ(o->localScale().x, 2);
    // 15 frames of delay were left, then 30 of moving.
    w.advanceFrames(14);
    EXPECT_NEAR(delayed->position().x, 29.0f / 30, 1e-4f);
    w.step();
    EXPECT_EQ(delayed->position().x, 1);
}

TEST_F(Tween, StopEndsEveryTweenOfTheObjectWithoutItsCompletion) {
    nk::Object* o = make("spoon");
    nk::Object* other = make("other");
    auto* counter = counterOn(o);
    nk::Tween::MoveTo(o, {.x = 3, .onComplete = "Done"});
    nk::Tween::RotateTo(o, {.z = 45, .onComplete = "Done"});
    nk::Tween::MoveTo(other, {.x = 3});
    w.advanceFrames(10);
    // The count drops at once, without a step, and the object stays where the tweens had brought
    // it rather than jumping to their ends. The tween of the other object runs on to its target.
    nk::Tween::Stop(o);
    EXPECT_EQ(nk::Tween::Count(o), 0);
    const Vec3 at = o->position(), turn = o->eulerAngles();
    w.advanceFrames(60);
    EXPECT_EQ(o->position(), at);
    EXPECT_EQ(o->eulerAngles(), turn);
    EXPECT_TRUE(counter->frames.empty());
    EXPECT_EQ(other->position().x, 3);
}

TEST_F(Tween, ASpeedMakesTheDurationTheDistanceOverTheSpeed) {
    // Each goes 3 units (degrees, scale units) at 6 a second: half a second, 30 frames.
    nk::Object* mover = make("mover");
    nk::Object* scaler = make("scaler");
    scaler->setLocalScale({-2, 1, 1});
    nk::Object* turner = make("turner");
    turner->setLocalEulerAngles({6, 0, 0});
    nk::Tween::MoveTo(mover, {.x = 3, .speed = 6, .ease = Ease::linear});
    nk::Tween::ScaleTo(scaler, {.x = 1, .speed = 6, .ease = Ease::linear});
    // A speed wins over a given time: the 10 s are ignored here. The way goes down from 6 to 3, so
    // the distance counts without its sign.
    nk::Tween::RotateTo(turner, {.x = 3, .time = 10, .speed = 6, .ease = Ease::linear});
    w.advanceFrames(29);
    EXPECT_LT(mover->position().x, 3);
    EXPECT_LT(scaler->localScale().x, 1);
    EXPECT_GT(turner->localEulerAngles().x, 3);
    w.step();
    EXPECT_EQ(mover->position().x, 3);
    EXPECT_EQ(scaler->localScale().x, 1);
    EXPECT_EQ(turner->localEulerAngles().x, 3);
}

TEST_F(Tween, ADelayedTweenStartsFromWhereTheObjectIsWhenTheDelayEnds) {
    nk::Object* o = make("egg");
    nk::Tween::MoveTo(o, {.x = 1, .time = 0.5f, .delay = 0.5f, .ease = Ease::linear});
    w.advanceFrames(15);
    EXPECT_EQ(o->position().x, 0);
    // The object is moved during the delay. Since the start is read only as the delay ends, the
    // tween runs from 10 to 1 and its middle is 5.5, not 0.5.
    o->setPosition({10, 0, 0});
    w.advanceFrames(15);
    EXPECT_NEAR(o->position().x, 10, 1e-4f);
    w.advanceFrames(15);
    EXPECT_NEAR(o->position().x, 5.5f, 1e-4f);
    w.advanceFrames(15);
    EXPECT_EQ(o->position().x, 1);
}

TEST_F(Tween, GameTimeUnlessTheTweenIgnoresTheTimeScale) {
    nk::Object* scaled = make("scaled");
    nk::Object* unscaled = make("unscaled");
    w->time().timeScale = 0;  // the game is paused behind a menu
    nk::Tween::ScaleTo(scaled, {.x = 2, .time = 0.5f});
    nk::Tween::ScaleTo(unscaled, {.x = 2, .time = 0.5f, .ignoreTimeScale = true});
    w.advanceFrames(30);
    EXPECT_EQ(scaled->localScale().x, 1);
    EXPECT_EQ(unscaled->localScale().x, 2);
}

TEST_F(Tween, APunchSwingsAboutTheStartAndReturnsExactlyToIt) {
    nk::Object* o = make("coin");
    // The target sets only the size of the swing, 0.5. The curve's first peak is about 0.595,
    // which gives roughly 1.3 and clears the bound of 1.25; since the curve ends at zero, the
    // scale returns to 1 and not to 1.5.
    nk::Tween::ScaleTo(o, {.x = 1.5f, .y = 1.5f, .time = 0.5f, .ease = Ease::punch});
    float largest = 1;
    for (int i = 0; i < 29; ++i) {
        w.step();
        largest = std::max(largest, o->localScale().x);
    }
    EXPECT_GT(largest, 1.25f);
    w.step();
    EXPECT_EQ(o->localScale(), (Vec3{1, 1, 1}));
}

TEST_F(Tween, ATweenEndsQuietlyWhenItsObjectIsDestroyedEvenWithinTheStep) {
    nk::Object* controller = make("controller");
    auto* counter = counterOn(controller);
    nk::Object* gone = make("gone");
    nk::Tween::MoveTo(gone, {.x = 3, .onComplete = "Done", .onCompleteTarget = controller});
    w.advanceFrames(10);
    w->destroy(gone);
    w.advanceFrames(60);
    EXPECT_TRUE(counter->frames.empty());

    // The controller's completion destroys an object whose own pass ended in the same frame: its
    // completion, queued behind, is dropped without a word.
    nk::Object* doomed = make("doomed");
    // Done has a receiver here, and the loop would go on to another pass in frame 31, so both the
    // queued completion and the tween itself have to vanish with the object.
    counterOn(doomed);
    counter->watched = doomed;
    nk::Tween::MoveTo(controller, {.x = 1, .time = 0.5f, .onComplete = "DestroyWatched"});
    nk::Tween::MoveTo(doomed, {.x = 1, .time = 0.5f, .loop = LoopType::loop, .onComplete = "Done"});
    w.advanceFrames(31);
    EXPECT_FALSE(counter->watched);
    EXPECT_TRUE(w.logLines().empty());
}
