// MixingStep: the step driver on the real mixing scene, with the items by their role (the egg is the
// draggable child of its holder) and drops into the bowl.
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
#include "support/StepDriver.h"

namespace testing_support {

struct MixingStep : StepDriver {
    using StepDriver::StepDriver;
    using StepDriver::waitUntilDraggable;

    void open() { StepDriver::open("MixingScene"); }
    nk::Object* egg() { return find("eggholder")->child(0); }
    nk::Object* item(const std::string& name) { return name == "egg" ? egg() : find(name); }
    nk::Vec3 bowlCentre() { return centre(find("bowl")); }

    bool waitUntilDraggable(const std::string& name, double seconds = 15) {
        return waitUntilDraggable(item(name), seconds);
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
