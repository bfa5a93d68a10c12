/*
 * Moves, switches and destroys colliders around triggers and checks which components hear
 * OnTriggerEnter, how often and in what order. An enter is reported when a pair begins to overlap
 * and not again while it goes on, so each test steps once for every state that the world has to
 * notice. Journals write into one shared list, which keeps the order across objects.
 */
#include <gtest/gtest.h>

#include "platform/physics/ColliderTestObjects.h"
#include "support/HeadlessWorld.h"

using collider_test::addBox;
using collider_test::addJournal;
using collider_test::FollowPointer;
using testing_support::HeadlessWorld;
using Lines = std::vector<std::string>;

TEST(PhysicsTriggers, ADraggedItemEntersOnceWhileInsideAndAgainAfterComingBack) {
    Lines heard;
    HeadlessWorld w;
    nk::BoxCollider* bowl = addBox(w.world(), "bowl", {3, 0, 0}, true);
    addJournal(bowl->object(), "bowl", heard);
    nk::BoxCollider* noodles = addBox(w.world(), "noodles", {0, 0, 0});
    noodles->object().addComponent<FollowPointer>();

    w.pressAt({0, 0, 0});
    w.step();
    // The bowl spans x 2.5 to 3.5 and the noodles now reach 2.6. They move because FollowPointer
    // answers the drag, which begins on the frame after the press.
    w.moveTo({2.1f, 0, 0});  // just over the bowl's edge
    w.step();
    EXPECT_EQ(heard, Lines{"bowl:enter noodles"}) << "moved in step 5, seen in step 9 of the same frame";

    for (float x : {2.5f, 3.0f, 3.5f, 4.0f}) {
        w.moveTo({x, 0, 0});
        w.step();
    }
    EXPECT_EQ(heard.size(), 1u) << "still inside: no new enter";

    // Back at 0 the noodles end at 0.5, clear of the bowl. The step here is needed: without a
    // frame apart, the return would be no new enter.
    w.moveTo({0, 0, 0});
    w.step();
    w.moveTo({3, 0, 0});
    w.step();
    w.release();
    w.advanceFrames(3);
    EXPECT_EQ(heard, (Lines{"bowl:enter noodles", "bowl:enter noodles"}));
}

TEST(PhysicsTriggers, EveryComponentOfTheTriggerHearsAndOnlyTriggersHear) {
    Lines heard;
    HeadlessWorld w;
    nk::BoxCollider* pot = addBox(w.world(), "pot", {0, 0, 0}, true);
    addJournal(pot->object(), "pot 1", heard);
    addJournal(pot->object(), "pot 2", heard)->setEnabled(false);  // a switched-off behaviour still hears
    pot->object().addComponent<nk::BoxCollider>();                 // its own solid box is no visitor
    nk::BoxCollider* lid = addBox(w.world(), "lid", {0.5f, 0, 0}, true);
    addJournal(lid->object(), "lid", heard);
    // Spans -1.1 to -0.1, so it overlaps the pot but not the lid, which starts at 0.
    addJournal(addBox(w.world(), "spoon", {-0.6f, 0, 0})->object(), "spoon", heard);
    addBox(w.world(), "far away", {5, 0, 0});

    w.step();
    // The order is by trigger in order of creation, then by visitor, then by component: two
    // visitors for two journals on the pot, then the pot's two boxes for the lid.
    EXPECT_EQ(heard, (Lines{"pot 1:enter lid", "pot 2:enter lid", "pot 1:enter spoon", "pot 2:enter spoon",
                            "lid:enter pot", "lid:enter pot"}))
        << "the lid hears each of the pot's two boxes; the solid spoon hears nothing";
    w.advanceFrames(2);
    EXPECT_EQ(heard.size(), 6u);
}

TEST(PhysicsTriggers, AColliderThatWasOffOrGoneReportsAgainWhenItIsBackInside) {
    Lines heard;
    HeadlessWorld w;
    addJournal(addBox(w.world(), "bowl", {0, 0, 0}, true)->object(), "bowl", heard);
    nk::BoxCollider* egg = addBox(w.world(), "egg", {0, 0, 0});
    w.step();
    ASSERT_EQ(heard, Lines{"bowl:enter egg"});

    egg->setEnabled(false);
    // A frame must pass while the egg is off, so that the pair is dropped and switching it on
    // counts as a new enter. The same holds for setActive below.
    w.step();
    egg->setEnabled(true);
    w.step();
    egg->object().setActive(false);
    w.step();
    egg->object().setActive(true);
    w.step();
    EXPECT_EQ(heard, (Lines{"bowl:enter egg", "bowl:enter egg", "bowl:enter egg"}));

    // A fresh collider, very likely in the memory the destroyed one used, is a new visitor.
    w->destroy(&egg->object());
    w.step();
    addBox(w.world(), "egg", {0, 0, 0});
    w.step();
    EXPECT_EQ(heard.size(), 4u);
}

namespace {
// Eats any cake that enters: destroys the visitor's object.
struct Eater : nk::Component {
    // Destroys the visitor while enters are still being handed out, though its object remains
    // until the end of the frame.
    void OnTriggerEnter(nk::BoxCollider* other) override {
        if (other->object().name() == "cake") world().destroy(&other->object());
    }
};
}  // namespace

TEST(PhysicsTriggers, AnEnterWhoseColliderWasDestroyedByAnEarlierOneIsSkipped) {
    Lines heard;
    HeadlessWorld w;
    addBox(w.world(), "mouth", {0, 0, 0}, true)->object().addComponent<Eater>();
    addJournal(addBox(w.world(), "plate", {1.2f, 0, 0}, true)->object(), "plate", heard);
    // Two units wide: at 0.6 it spans -0.4 to 1.6 and reaches both the mouth, up to 0.5, and the
    // plate, from 0.7. Those two do not touch each other, so the first step is silent.
    nk::BoxCollider* cake = addBox(w.world(), "cake", {5, 0, 0}, false, {2, 1, 1});
    w.step();

    cake->object().setPosition({0.6f, 0, 0});  // enters mouth and plate in one frame; mouth is first
    w.step();
    EXPECT_TRUE(heard.empty()) << "the plate never hears of the eaten cake";
    EXPECT_EQ(w->find("cake"), nullptr);

    // Shows that this place and size do reach the plate, so the silence above came from the cake
    // being destroyed.
    addBox(w.world(), "fork", {0.6f, 0, 0}, false, {2, 1, 1});  // the same place, not eaten
    w.step();
    EXPECT_EQ(heard, Lines{"plate:enter fork"});
}
