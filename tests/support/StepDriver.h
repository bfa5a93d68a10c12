// StepDriver: one cooking step's real scene, headless, and a finger that plays it like a child: it
// presses on an item, moves 0.15 units a frame (through waypoints, when given) and lets go at the end;
// it taps controls and waits for what the step readies next. The frame in which a target took an item
// ("hit is::") is kept, so a test can count frames from the drop. A step's tests read like its
// timeline:
//
//     StepDriver s;
//     s.open("MixingScene");
//     ASSERT_TRUE(s.waitUntilDraggable(s.find("milk")));
//     ASSERT_TRUE(s.dropOn(s.find("milk"), "bowl"));
//     s.advanceSeconds(5.7);
//     EXPECT_EQ(s.coins(), 2);
#pragma once
#include <string>
#include <vector>

#include "platform/core/Vec.h"
#include "support/HeadlessWorld.h"

namespace nk {
class Object;
}

namespace testing_support {

class StepDriver {
public:
    static constexpr float kFingerStep = 0.15f;

    HeadlessWorld w;
    uint64_t hitFrame = 0;  // frame in which the last "hit is::" line was written
    double hitTime = 0;     // and its game time

    explicit StepDriver(HeadlessOptions options = {}) : w(options) {}

    void open(const std::string& scene) { w->loadSceneNow(scene); }
    uint64_t frame() { return w->time().frameCount; }
    nk::Object* find(const std::string& name) { return w->find(name); }
    void advanceSeconds(double seconds) { w.advanceSeconds(seconds); }

    // The one object that has a drag handle now (null for none; two is a failure).
    nk::Object* draggable();
    // Steps until the item is draggable; false when that has not happened within `seconds`.
    bool waitUntilDraggable(nk::Object* item, double seconds = 15);
    // Steps until the scene is loaded; false when it has not within `seconds`.
    bool waitForScene(const std::string& scene, double seconds = 10);

    // Press on the item, move through `way` in finger steps, let go. Returns whether a target took it.
    bool drag(nk::Object* item, const std::vector<nk::Vec3>& way);
    bool drag(nk::Object* item, nk::Vec3 to) { return drag(item, std::vector<nk::Vec3>{to}); }
    // Drags the item to the middle of the named target's collider.
    bool dropOn(nk::Object* item, const std::string& target) { return drag(item, centre(find(target))); }
    // A child's tap on a control: down for six frames, up, six frames to look.
    void tap(const std::string& control);

    int coins();
    bool hintShown(const std::string& name);
    static int sortingOrder(nk::Object* o);
    // The middle of the object's collider, in world units.
    static nk::Vec3 centre(nk::Object* o);
};

}  // namespace testing_support
