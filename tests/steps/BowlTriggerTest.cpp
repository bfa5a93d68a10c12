#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "steps/BowlTrigger.h"
#include "steps/MixingStep.h"

using testing_support::MixingStep;

namespace {

// Sounds of a family ("random" 1..14, "v" 1..10) that started at this game time.
int played(MixingStep& m, double time, const std::string& family, int highest) {
    int n = 0;
    for (auto& p : m.w->audio().history()) {
        if (p.time != time || p.clip.rfind(family, 0) != 0) continue;
        const std::string number = p.clip.substr(family.size());
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
        n += std::stoi(number) >= 1 && std::stoi(number) <= highest;
    }
    return n;
}

}  // namespace

TEST(BowlTrigger, LogsTheTagAndPlaysAPickUpSoundAndAVoiceCheerAsTheItemEnters) {
    MixingStep m;
    m.open();
    ASSERT_TRUE(m.waitUntilDraggable("milk"));
    ASSERT_TRUE(m.dropIntoBowl("milk"));
    EXPECT_EQ(m.w.countLogged("hit is::milk"), 1);
    EXPECT_EQ(played(m, m.hitTime, "random", 14), 1);
    EXPECT_EQ(played(m, m.hitTime, "v", 10), 1);
}

TEST(BowlTrigger, TakesTheItemsHandleAndColliderSoItStaysOverTheBowlAndNeverEntersTwice) {
    MixingStep m;
    m.open();
    ASSERT_TRUE(m.waitUntilDraggable("milk"));
    nk::Object* milk = m.find("milk");
    ASSERT_TRUE(m.dropIntoBowl("milk"));
    EXPECT_FALSE(milk->getComponent<noodle::dg>());
    EXPECT_FALSE(milk->getComponent<nk::BoxCollider>());
    m.w.advanceSeconds(0.9);  // letting go did not send it home: it tilts where the bowl put it
    EXPECT_NEAR(milk->localPosition().x, 1.52f, 1e-4);
    EXPECT_EQ(m.sortingOrder(milk), 7);

    ASSERT_TRUE(m.waitUntilDraggable("flour"));
    milk->setPosition(m.bowlCentre());
    m.w.advanceSeconds(0.5);
    EXPECT_EQ(m.w.countLogged("hit is::milk"), 1);
    EXPECT_EQ(m.draggable(), m.find("flour"));
}

// The trigger, not the controller, runs an item's sequence: with the trigger gone, the pour stops.
TEST(BowlTrigger, TheItemsSequenceBelongsToTheTrigger) {
    MixingStep m;
    m.open();
    ASSERT_TRUE(m.waitUntilDraggable("milk"));
    ASSERT_TRUE(m.dropIntoBowl("milk"));
    m.w->destroy(m.find("bowl")->getComponent<noodle::BowlTrigger>());
    m.w.advanceSeconds(8);
    EXPECT_EQ(m.find("layer_milk")->localScale().x, 0);
    EXPECT_EQ(m.coins(), 0);
    EXPECT_EQ(m.draggable(), nullptr);
}

TEST(BowlTrigger, ABalloonKeepsItsHandleAndAnyOtherTagLosesItButNeitherStartsASequence) {
    for (const char* tag : {"baloon", "spoon"}) {
        SCOPED_TRACE(tag);
        MixingStep m;
        m.open();
        ASSERT_TRUE(m.waitUntilDraggable("milk"));
        nk::Object* visitor = m.w->createObject("visitor");
        visitor->setTag(tag);
        visitor->setPosition({0, 3, 0});
        visitor->addComponent<nk::SpriteRenderer>();
        visitor->addComponent<nk::BoxCollider>()->size = {0.5f, 0.5f, 1};
        visitor->addComponent<noodle::dg>();
        m.w.step();
        m.drag(visitor, m.bowlCentre());  // the bowl takes only what a finger holds
        EXPECT_TRUE(m.w.logged(std::string("hit is::") + tag));
        const bool keeps = std::string(tag) == "baloon";
        EXPECT_EQ(visitor->getComponent<noodle::dg>() != nullptr, keeps);
        EXPECT_EQ(visitor->getComponent<nk::BoxCollider>() != nullptr, keeps);

        m.w.advanceSeconds(10);
        EXPECT_EQ(m.coins(), 0);
        EXPECT_EQ(m.find("layer_milk")->localScale().x, 0);
        EXPECT_NE(m.find("milk")->getComponent<noodle::dg>(), nullptr);  // the milk is still the one to drop
    }
}

// Let go on the far side of the bowl, the milk hops home straight through it: that is no drop.
TEST(BowlTrigger, AnItemHoppingHomeThroughTheBowlIsNotTaken) {
    MixingStep m;
    m.open();
    ASSERT_TRUE(m.waitUntilDraggable("milk"));
    nk::Object* milk = m.find("milk");
    const nk::Vec3 home = milk->position();
    // Down past the bowl, then along under it: the finger never takes the milk over the bowl.
    EXPECT_FALSE(m.drag(milk, {{3.4f, -2.6f, 0}, {-2.5f, -2.6f, 0}}));
    m.w.advanceSeconds(1.5);
    EXPECT_FALSE(m.w.logged("hit is::milk"));
    EXPECT_EQ(m.draggable(), milk);
    EXPECT_NEAR(milk->position().x, home.x, 1e-3);
    EXPECT_NEAR(milk->position().y, home.y, 1e-3);
    EXPECT_EQ(m.coins(), 0);
    ASSERT_TRUE(m.dropIntoBowl("milk"));  // and the next real drop is taken
}
