/*
 * Plays a step through pointer input and frame steps, and reads the outcome from components and
 * the log. Waits check the world before each frame they step; drags and taps aim at the centre of
 * a collider, so whatever they touch needs one. A drag learns that its item was taken from a new
 * log line.
 */
#include "support/StepDriver.h"

#include <gtest/gtest.h>

#include "economy/ScoreHandling.h"
#include "interaction/dg.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace testing_support {

nk::Object* StepDriver::draggable() {
    nk::Object* found = nullptr;
    // Handles already marked destroyed are skipped, so one on its way out does not count as a
    // second draggable item.
    for (nk::Component* c : w->components())
        if (dynamic_cast<noodle::dg*>(c) && !c->destroyed()) {
            EXPECT_EQ(found, nullptr) << "two draggable items";
            found = &c->object();
        }
    return found;
}

bool StepDriver::waitUntilDraggable(nk::Object* item, double seconds) {
    for (int frames = 0; frames < int(seconds * 60); ++frames) {
        if (draggable() == item) return true;
        w.step();
    }
    // Checks once more, because the last step may have readied the item.
    return draggable() == item;
}

bool StepDriver::waitForScene(const std::string& scene, double seconds) {
    for (int frames = 0; frames < int(seconds * 60); ++frames, w.step())
        if (w->sceneName() == scene) return true;
    return w->sceneName() == scene;
}

bool StepDriver::drag(nk::Object* item, const std::vector<nk::Vec3>& way) {
    // Only lines logged after this point count, so an earlier drag's hit is not mistaken for this
    // one.
    const size_t linesBefore = w.logLines().size();
    nk::Vec3 at = centre(item);
    w.pressAt(at);
    w.step();
    bool hit = false;
    for (const nk::Vec3& to : way) {
        while (at != to) {
            const nk::Vec3 left = to - at;
            // The last move lands exactly on the waypoint, which ends the loop: 0.4 units are
            // covered as 0.15, 0.15 and 0.1.
            at = left.length() <= kFingerStep ? to : at + left * (kFingerStep / left.length());
            w.moveTo(at);
            w.step();
            for (size_t i = linesBefore; !hit && i < w.logLines().size(); ++i)
                if (w.logLines()[i].rfind("hit is::", 0) == 0) {
                    // Only the first hit sets the frame and time; the finger still finishes its
                    // way.
                    hit = true;
                    hitFrame = frame();
                    hitTime = w->time().time;
                }
        }
    }
    w.release();
    w.step();
    return hit;
}

void StepDriver::tap(const std::string& control) {
    w.pressAt(centre(find(control)));
    w.advanceFrames(6);
    w.release();
    w.advanceFrames(6);
}

int StepDriver::coins() { return noodle::ScoreHandling::instance->MainScore; }

bool StepDriver::hintShown(const std::string& name) {
    return find(name)->getComponent<nk::SpriteRenderer>()->enabled();
}

int StepDriver::sortingOrder(nk::Object* o) { return o->getComponent<nk::SpriteRenderer>()->sortingOrder; }

nk::Vec3 StepDriver::centre(nk::Object* o) {
    const nk::Box box = o->getComponent<nk::BoxCollider>()->worldBox();
    return (box.min + box.max) * 0.5f;
}

}  // namespace testing_support
