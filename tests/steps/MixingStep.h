// MixingStep: the real mixing scene, headless, and a finger that drags items like a child: it presses
// on the item, moves 0.15 units a frame and lets go at the end. The frame in which the bowl took an
// item is kept, so tests can count frames from the drop.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "economy/ScoreHandling.h"
#include "interaction/dg.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "support/HeadlessWorld.h"

namespace testing_support {

struct MixingStep {
    static constexpr float kFingerStep = 0.15f;

    HeadlessWorld w;
    uint64_t hitFrame = 0;  // frame in which the last "hit is::" line was written
    double hitTime = 0;     // and its game time

    explicit MixingStep(HeadlessOptions options = {}) : w(options) {}

    void open() { w->loadSceneNow("MixingScene"); }
    uint64_t frame() { return w->time().frameCount; }
    nk::Object* find(const std::string& name) { return w->find(name); }
    nk::Object* egg() { return find("eggholder")->child(0); }
    // Items by their role; the egg is the draggable child of its holder.
    nk::Object* item(const std::string& name) { return name == "egg" ? egg() : find(name); }

    // The one object that has a drag handle now (null for none; two is a failure).
    nk::Object* draggable() {
        nk::Object* found = nullptr;
        for (nk::Component* c : w->components())
            if (dynamic_cast<noodle::dg*>(c) && !c->destroyed()) {
                EXPECT_EQ(found, nullptr) << "two draggable items";
                found = &c->object();
            }
        return found;
    }
    int coins() { return noodle::ScoreHandling::instance->MainScore; }
    bool hintShown(const std::string& name) { return find(name)->getComponent<nk::SpriteRenderer>()->enabled(); }
    int sortingOrder(nk::Object* o) { return o->getComponent<nk::SpriteRenderer>()->sortingOrder; }

    static nk::Vec3 centre(nk::Object* o) {
        const nk::Box box = o->getComponent<nk::BoxCollider>()->worldBox();
        return (box.min + box.max) * 0.5f;
    }
    nk::Vec3 bowlCentre() { return centre(find("bowl")); }

    // Steps until the item is draggable; false when that has not happened within `seconds`.
    bool waitUntilDraggable(const std::string& name, double seconds = 15) {
        for (int frames = 0; frames < int(seconds * 60); ++frames) {
            if (draggable() == item(name)) return true;
            w.step();
        }
        return draggable() == item(name);
    }

    // Press on the item, move to `to` in finger steps, let go. Returns whether the bowl took it.
    bool drag(nk::Object* it, nk::Vec3 to) {
        const size_t linesBefore = w.logLines().size();
        nk::Vec3 at = centre(it);
        w.pressAt(at);
        w.step();
        bool hit = false;
        while (at != to) {
            const nk::Vec3 way = to - at;
            at = way.length() <= kFingerStep ? to : at + way * (kFingerStep / way.length());
            w.moveTo(at);
            w.step();
            for (size_t i = linesBefore; !hit && i < w.logLines().size(); ++i)
                if (w.logLines()[i].rfind("hit is::", 0) == 0) {
                    hit = true;
                    hitFrame = frame();
                    hitTime = w->time().time;
                }
        }
        w.release();
        w.step();
        return hit;
    }
    bool dropIntoBowl(const std::string& name) { return drag(item(name), bowlCentre()); }

    // Waits for each item in turn and drops it into the bowl, up to (not including) `stopAt`.
    void playUntil(const std::string& stopAt) {
        for (const char* name : {"milk", "flour", "water", "egg", "salt", "mixer"}) {
            ASSERT_TRUE(waitUntilDraggable(name)) << name;
            if (name == stopAt) return;
            ASSERT_TRUE(dropIntoBowl(name)) << name;
        }
    }
};

}  // namespace testing_support
