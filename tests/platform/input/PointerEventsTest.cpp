/*
 * Presses, moves and releases a simulated pointer in a headless world and checks which objects
 * hear down, drag and up, and in what order. Boxes carry Journal components that append to one
 * shared list, so a single comparison covers both the receivers and the sequence. Input set
 * between steps takes effect on the next step, which is why the checks come after stepping.
 */
#include <gtest/gtest.h>

#include "platform/physics/ColliderTestObjects.h"
#include "support/HeadlessWorld.h"

using collider_test::addBox;
using collider_test::addJournal;
using testing_support::HeadlessWorld;
using Lines = std::vector<std::string>;

TEST(PointerEvents, DownDragAndUpGoToThePressedObjectWhereverThePointerGoes) {
    Lines heard;
    HeadlessWorld w;
    addJournal(addBox(w.world(), "chopstick", {0, 0, 0})->object(), "chopstick", heard);
    addJournal(addBox(w.world(), "glow", {0, 0, -2}, true)->object(), "glow", heard);  // a trigger in front
    addJournal(addBox(w.world(), "bowl", {3, 0, 0})->object(), "bowl", heard);

    // The point lies within half a unit of the origin, so it hits the chopstick. The glow is
    // nearer but is a trigger, which a press passes through.
    w.pressAt({0.2f, 0.1f, 0});
    w.step();
    EXPECT_EQ(heard, Lines{"chopstick:down"}) << "no drag on the frame of the down";

    // Two held frames give two drags, and the frame of the release gives the up without a further
    // drag. The last step shows that nothing follows the up.
    w.moveTo({1.5f, 2, 0});  // over nothing
    w.step();
    w.moveTo({3, 0, 0});  // over the bowl
    w.step();
    w.release();
    w.step();
    w.step();
    EXPECT_EQ(heard, (Lines{"chopstick:down", "chopstick:drag", "chopstick:drag", "chopstick:up"}));
}

TEST(PointerEvents, APressOnNothingOrWithoutACameraSendsNothing) {
    for (bool camera : {true, false}) {
        Lines heard;
        testing_support::HeadlessOptions options;
        options.camera = camera;
        HeadlessWorld w(options);
        addJournal(addBox(w.world(), "egg", {0, 0, 0})->object(), "egg", heard);
        // Screen pixel 640,360 is the world origin when there is a camera.
        w.pointer().press(camera ? w.toScreen({4, 0, 0}) : nk::Vec2{640, 360});
        w.step();
        // With the camera, the pointer now slides onto the egg while held: a press that began on
        // nothing must not pick up an object later.
        w.pointer().moveTo(nk::Vec2{640, 360});
        w.step();
        w.release();
        w.step();
        EXPECT_TRUE(heard.empty()) << (camera ? "pressed beside the egg" : "no camera");
    }
}

TEST(PointerEvents, ATapShorterThanAFrameIsADownThenAnUp) {
    Lines heard;
    HeadlessWorld w;
    addJournal(addBox(w.world(), "button", {0, 0, 0})->object(), "button", heard);
    w.pressAt({0, 0, 0});
    // Press and release both come before the first step. The check fixes the order of down and up,
    // but not which of the two frames brings the up.
    w.release();
    w.step();
    w.step();
    EXPECT_EQ(heard, (Lines{"button:down", "button:up"}));
}

TEST(PointerEvents, APointerNoLongerHeldWithoutAReleaseEndsThePress) {
    Lines heard;
    HeadlessWorld w;
    addJournal(addBox(w.world(), "dough", {0, 0, 0})->object(), "dough", heard);
    w.pressAt({0, 0, 0});
    w.step();
    nk::Input lostFocus;  // held false, and no up edge
    lostFocus.pointer.position = w.toScreen({0, 0, 0});
    w->setInput(lostFocus);
    w->step(HeadlessWorld::kStep);
    // The same input a second time shows that the up is sent once.
    w->setInput(lostFocus);
    w->step(HeadlessWorld::kStep);
    EXPECT_EQ(heard, (Lines{"dough:down", "dough:up"}));
}

TEST(PointerEvents, AReceiverThatIsDestroyedOrSwitchedOffMidDragHearsNoMore) {
    struct Case {
        const char* name;
        void (*stop)(nk::World&, collider_test::Journal& handle);
        Lines othersHear;  // the second component on the same object, after the stop
    };
    const Case cases[] = {
        {"component destroyed",
         [](nk::World& w, collider_test::Journal& h) { w.destroy(&h); },
         {"body:drag", "body:up"}},
        {"component disabled",
         [](nk::World&, collider_test::Journal& h) { h.setEnabled(false); },
         {"body:drag", "body:up"}},
        {"object destroyed", [](nk::World& w, collider_test::Journal& h) { w.destroy(&h.object()); }, {}},
        {"object deactivated", [](nk::World&, collider_test::Journal& h) { h.object().setActive(false); }, {}},
    };
    for (const Case& c : cases) {
        Lines heard;
        HeadlessWorld w;
        nk::Object& noodle = addBox(w.world(), "noodle", {0, 0, 0})->object();
        collider_test::Journal* handle = addJournal(noodle, "handle", heard);
        addJournal(noodle, "body", heard);
        w.pressAt({0, 0, 0});
        w.advanceFrames(2);
        ASSERT_EQ(heard, (Lines{"handle:down", "body:down", "handle:drag", "body:drag"})) << c.name;

        heard.clear();
        // A destroyed object stays in the world until the end of the frame, so the next step must
        // already pass over the stopped receiver. The handle may be gone after that step and is
        // not used again.
        c.stop(w.world(), *handle);  // between frames, as a sequence or an Update would
        w.advanceFrames(1);
        w.release();
        w.advanceFrames(2);
        EXPECT_EQ(heard, c.othersHear) << c.name;
    }
}
