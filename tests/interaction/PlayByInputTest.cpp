// The ways to play without dragging, as a child meets them: a tap picks an item up and a second
// tap puts it down; the ring stands only on what a tap would reach and carries an item to its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "interaction/PlayBy.h"
#include "interaction/PlayByInput.h"
#include "interaction/dg.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "shell/MenuPlayer.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessWorld;

namespace {

// A frame of the child's input through the way chosen.
struct Child {
    explicit Child(HeadlessWorld& world) : w(world) {}
    HeadlessWorld& w;
    noodle::PlayByInput ways;
    nk::PointerScript finger;

    void frame(std::initializer_list<nk::Key> keys = {}) {
        for (nk::Key k : keys) finger.pressKey(k);
        nk::Input input = finger.nextFrame();
        ways.translate(w.world(), input);
        w->setInput(input);
        w->step(HeadlessWorld::kStep);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    nk::Vec2 screen(nk::Vec3 at) { return w->mainCamera()->worldToScreenPoint(at); }
    void tapAt(nk::Vec3 at) {
        finger.press(screen(at));
        frames(6);
        finger.release();
        frames(6);
    }
};

nk::Object* heldItem(nk::World& world) {
    for (nk::Component* c : world.components())
        if (auto* handle = dynamic_cast<noodle::dg*>(c); handle && handle->isActiveAndEnabled()) return &handle->object();
    return nullptr;
}

TEST(PlayByTaps, ATapPicksUpTheItemItFollowsThePointerAndASecondTapPutsItDownToHopHome) {
    HeadlessWorld w;
    noodle::choosePlayBy(w.world(), noodle::PlayBy::taps);
    w->loadSceneNow("MixingScene");
    Child child(w);
    child.frames(240);  // the first item is made ready
    nk::Object* item = heldItem(w.world());
    ASSERT_TRUE(item);
    const nk::Vec3 home = item->position();
    const nk::Ref<noodle::dg> handle = item->getComponent<noodle::dg>();

    child.tapAt(home);
    ASSERT_TRUE(handle && handle->held()) << "picked up by a tap";
    const nk::Vec3 away = home + nk::Vec3{0.5f, 1.5f, 0};  // up by the shelf, clear of the bowl
    child.finger.moveTo(child.screen(away));
    child.frames(10);
    ASSERT_TRUE(handle && handle->held()) << "no finger down, and still held";
    EXPECT_LT(nk::distance(item->position(), away), 0.3f) << "it follows the pointer";

    child.tapAt(away);
    ASSERT_TRUE(handle);
    EXPECT_FALSE(handle->held()) << "a second tap puts it down";
    child.frames(90);
    EXPECT_LT(nk::distance(item->position(), home), 0.05f) << "away from its place it hops home";
    EXPECT_TRUE(handle && handle->isActiveAndEnabled()) << "and can be picked up again";
}

// Behind the parental gate the ring stands only on the gate's keys and close control, in reading order.
TEST(PlayByKeys, TheRingStandsOnlyOnWhatATapWouldReachAndSelectTapsIt) {
    testing_support::MenuPlayer m;
    noodle::choosePlayBy(m.w.world(), noodle::PlayBy::keys);
    m.open();
    m.tap("grownups");
    ASSERT_TRUE(m.shown("ParentalGate"));
    Child child(m.w);
    child.frame();
    std::vector<std::string> stops;
    for (const auto& s : child.ways.stops()) stops.push_back(s->name());
    std::vector<std::string> gate = {"gate_close"};
    for (const char* d : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}) gate.push_back(std::string("gate_key") + d);
    std::vector<std::string> sortedStops = stops, sortedGate = gate;
    std::sort(sortedStops.begin(), sortedStops.end());
    std::sort(sortedGate.begin(), sortedGate.end());
    EXPECT_EQ(sortedStops, sortedGate) << "nothing under the gate's card or veil";
    EXPECT_EQ(stops.at(1), "gate_key1") << "reading order: the close control at the top, then the keys row by row";
    ASSERT_TRUE(m.w->find("PlayRing") && m.w->find("PlayRing")->activeSelf());

    // Previous from the first stop goes round to the last; Select there taps it.
    child.frame({nk::Key::Previous});
    EXPECT_EQ(child.ways.ringOn()->name(), "gate_key0");
    while (child.ways.ringOn()->name() != "gate_close") child.frame({nk::Key::Next});
    child.frame({nk::Key::Select});
    child.frames(30);
    EXPECT_FALSE(m.shown("ParentalGate")) << "the close control was tapped";
}

// The ring goes first where the step's hand points: the item to pick up, then, picked up, its place.
TEST(PlayByKeys, TheRingGoesFirstWhereTheHandPoints) {
    HeadlessWorld w;
    noodle::choosePlayBy(w.world(), noodle::PlayBy::keys);
    w->loadSceneNow("MixingScene");
    Child child(w);
    child.frames(240);
    nk::Object* item = heldItem(w.world());
    ASSERT_TRUE(item);
    ASSERT_TRUE(child.ways.ringOn());
    EXPECT_EQ(child.ways.ringOn(), item) << "not " << child.ways.ringOn()->name();
    child.frame({nk::Key::Select});
    child.frames(2);
    ASSERT_TRUE(child.ways.carrying());
    ASSERT_TRUE(child.ways.ringOn());
    EXPECT_NE(child.ways.ringOn()->getComponent<nk::BoxCollider>(), nullptr);
    EXPECT_TRUE(child.ways.ringOn()->getComponent<nk::BoxCollider>()->isTrigger) << "a place for the item";
    child.frame({nk::Key::PutBack});
    EXPECT_TRUE(w->input().keys.empty()) << "Escape that put the item back is spent, not the scene's too";
    child.frames(60);
    EXPECT_FALSE(child.ways.carrying());
    EXPECT_EQ(child.ways.ringOn(), item) << "put back, the ring is on the item again";
}

// Switch play: the ring steps by itself at the grown-up's pace, and a tap anywhere is the switch.
TEST(PlayBySwitch, TheRingStepsAtThePaceAndATapAnywhereChooses) {
    testing_support::MenuPlayer m;
    noodle::choosePlayBy(m.w.world(), noodle::PlayBy::switchKey);
    noodle::chooseSwitchPace(m.w.world(), 10);
    m.open();
    Child child(m.w);
    child.frame();
    nk::Object* first = child.ways.ringOn();
    ASSERT_TRUE(first);
    child.frames(55);
    EXPECT_EQ(child.ways.ringOn(), first) << "within the second";
    child.frames(10);
    EXPECT_NE(child.ways.ringOn(), first) << "a step after a second";
    while (child.ways.ringOn()->name() != "grownups") child.frame();
    child.tapAt({5, -3, 0});  // far from the gear: the whole screen is the switch
    child.frames(30);
    EXPECT_TRUE(m.shown("ParentalGate")) << "the gear the ring stood on was chosen";
}

}  // namespace
