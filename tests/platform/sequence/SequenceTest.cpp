/*
 * Checks how coroutine sequences run by a component are started, resumed, nested and ended. Each
 * test builds its own headless world, starts coroutines of a small test component and moves the
 * frame clock by hand, at 60 frames to the second. The coroutines note the frame number as they go
 * on, so a wait is judged by the exact frame it ends in. A live-instance counter held as a
 * coroutine local shows when a suspended coroutine is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/message/ComponentRegistry.h"
#include "platform/sequence/Sequence.h"
#include "support/HeadlessWorld.h"

using nk::NextFrame;
using nk::Sequence;
using nk::Wait;
using nk::WaitRealtime;
using testing_support::HeadlessWorld;

namespace {

// Counts live instances so a test can prove a destroyed sequence ran its locals' destructors.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() { --alive; }
};

struct Stepper : nk::Component {
    std::vector<uint64_t> frames;  // frame of each step
    int invoked = 0;

    void mark() { frames.push_back(world().time().frameCount); }

    Sequence waits(double first, double second) {
        mark();
        co_await Wait(first);
        mark();
        co_await Wait(second);
        mark();
    }
    // The guard lives in the coroutine's frame, so the count stays raised for as long as the
    // sequence is suspended. No test here runs the 10 s out, so the count can fall only because
    // the sequence was destroyed.
    Sequence holdsACounted() {
        Counted guard;
        co_await Wait(10);
        mark();
    }
    Sequence child() {
        co_await Wait(0.5);
        mark();
    }
    Sequence parent() {
        co_await child();
        mark();
        co_await NextFrame();
        mark();
    }
    Sequence realtime() {
        co_await WaitRealtime(0.5);
        mark();
    }
    void Ping() { ++invoked; }
    static void describe(nk::Describe<Stepper>& d) { d.method("Ping", &Stepper::Ping); }
};

Stepper* makeStepper(HeadlessWorld& w) {
    // The registry is one instance shared by the whole process while each test makes a new world,
    // so the type is added only on the first call.
    static bool registered = false;
    if (!registered) {
        nk::ComponentRegistry::instance().add<Stepper>("TestStepper");
        registered = true;
    }
    return w->createObject("stepper")->addComponent<Stepper>();
}

}  // namespace

TEST(Sequence, RunsAtOnceThenResumesOnTheFrameItsWaitEnds) {
    HeadlessWorld w;
    Stepper* s = makeStepper(w);
    w.step();  // frame 1
    s->StartSequence(s->waits(0.5, 1.0));
    ASSERT_EQ(s->frames.size(), 1u) << "the first part runs inside StartSequence";
    w.advanceFrames(60);
    // Started in frame 1: 0.5 s later is frame 31, 1 s after that frame 91.
    ASSERT_EQ(s->frames.size(), 2u);
    EXPECT_EQ(s->frames[1], 31u);
    w.advanceFrames(30);
    ASSERT_EQ(s->frames.size(), 3u);
    EXPECT_EQ(s->frames[2], 91u);
}

TEST(Sequence, EndsWithItsOwnerAndDestroysItsLocals) {
    HeadlessWorld w;
    Stepper* s = makeStepper(w);
    s->StartSequence(s->holdsACounted());
    EXPECT_EQ(Counted::alive, 1);
    w->destroy(&s->object());
    // The sequence has to be gone by the end of this step at the latest, so the count is read only
    // after it.
    w.step();
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(w->sequences().running(), 0u);
}

TEST(Sequence, StopAllEndsOnlyThatOwnersSequences) {
    HeadlessWorld w;
    Stepper* a = makeStepper(w);
    Stepper* b = makeStepper(w);
    a->StartSequence(a->holdsACounted());
    b->StartSequence(b->holdsACounted());
    // No step follows: the locals must be gone by the time the call returns.
    a->StopAllSequences();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(w->sequences().running(), 1u);
}

TEST(Sequence, AwaitingAnotherSequenceWaitsForItsEnd) {
    HeadlessWorld w;
    Stepper* s = makeStepper(w);
    w.step();
    s->StartSequence(s->parent());
    w.advanceFrames(32);
    // child marks at frame 31; the parent resumes in the next frame (its wait was on the child).
    ASSERT_EQ(s->frames.size(), 3u);
    EXPECT_EQ(s->frames[0], 31u);
    EXPECT_EQ(s->frames[1], 32u);
    EXPECT_EQ(s->frames[2], 33u - 0u - 0u) << "NextFrame resumes one frame later";
}

TEST(Sequence, RealTimeWaitsIgnoreTheTimeScaleAndGameWaitsFollowIt) {
    HeadlessWorld w;
    Stepper* s = makeStepper(w);
    w.step();
    w->time().timeScale = 0.5f;
    s->StartSequence(s->realtime());
    s->StartSequence(s->child());  // 0.5 s of game time = 60 frames at half speed
    w.advanceFrames(30);
    ASSERT_EQ(s->frames.size(), 1u);
    EXPECT_EQ(s->frames[0], 31u);
    w.advanceFrames(30);
    ASSERT_EQ(s->frames.size(), 2u);
    EXPECT_EQ(s->frames[1], 61u);
}

TEST(Sequence, AStartedSequenceBelongsToTheComponentThatStartedIt) {
    HeadlessWorld w;
    Stepper* controller = makeStepper(w);
    Stepper* target = makeStepper(w);
    // The drop target starts the controller's sequence as its own: it ends with the target.
    target->StartSequence(controller->holdsACounted());
    // The controller, whose method is the coroutine's body, stays alive, so only the end of the
    // target can bring the count to zero.
    w->destroy(&target->object());
    w.step();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Sequence, InvokeCallsTheMethodByNameLater) {
    HeadlessWorld w;
    Stepper* s = makeStepper(w);
    s->Invoke("Ping", 0.25f);
    // 0.25 s is 15 frames, so the call must be absent after 14 and present after one more.
    w.advanceFrames(14);
    EXPECT_EQ(s->invoked, 0);
    w.advanceFrames(1);
    EXPECT_EQ(s->invoked, 1);
    s->Invoke("NoSuchMethod", 0);
    w.step();
    EXPECT_TRUE(w.logged("Invoke: no method 'NoSuchMethod' on object 'stepper'"));
}
