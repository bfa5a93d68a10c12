// FryStep: the step driver on the real boiling scene, with the drops into the saucepan, the stove
// button and the tap, and the look of the pasta pieces.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "support/StepDriver.h"

namespace testing_support {

struct FryStep : StepDriver {
    using StepDriver::StepDriver;
    using StepDriver::waitUntilDraggable;

    static constexpr const char* kItems[] = {"jug", "bowl", "salt", "spoon"};

    void open() { StepDriver::open("FryScene"); }
    bool waitUntilDraggable(const std::string& name, double seconds = 15) {
        return waitUntilDraggable(find(name), seconds);
    }
    bool dropIntoPan(const std::string& name) { return dropOn(find(name), "saucepan"); }

    // Drops each item in turn, tapping the stove button before the spoon, up to (not including) `stopAt`.
    void playUntil(const std::string& stopAt) {
        for (const char* name : kItems) {
            if (std::string(name) == "spoon") {
                w.advanceSeconds(5);  // the salt is done
                tap("stovebtn");
            }
            ASSERT_TRUE(waitUntilDraggable(name)) << name;
            if (name == stopAt) return;
            ASSERT_TRUE(dropIntoPan(name)) << name;
        }
    }

    // The sprite names the five pasta pieces show.
    std::vector<std::string> pastaLooks() {
        std::vector<std::string> looks;
        for (int i = 1; i <= 5; ++i) looks.push_back(spriteOf("pasta" + std::to_string(i)));
        return looks;
    }
    std::string spriteOf(const std::string& name) {
        const nk::Sprite s = find(name)->getComponent<nk::SpriteRenderer>()->sprite;
        return s ? w->sprites().name(s.id) : "";
    }
};

}  // namespace testing_support
