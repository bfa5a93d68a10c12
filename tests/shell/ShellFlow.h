// ShellFlow: the game's own scene flow, headless: boot to the main menu, scene changes through the
// loading screen, and closing a house ad the way a child does. Ads load at once and always fill
// unless a test says otherwise; the trace is read back through AdTrace.
#pragma once
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/ads/AdTrace.h"
#include "platform/ads/AdsSdk.h"
#include "platform/prefs/PrefStore.h"
#include "shell/AdsController.h"
#include "shell/splashScene.h"
#include "support/HeadlessWorld.h"

namespace testing_support {

struct ShellFlow {
    HeadlessWorld w;
    AdTrace trace;

    explicit ShellFlow(nk::AdsSimulation simulation = {.latency = 0, .fill = 1}, HeadlessOptions options = {})
        : w(options), trace(w.world(), w.dataDir() + "/trace-" + std::to_string(++runs) + ".jsonl") {
        w->ads().setSimulation(simulation);
    }

    noodle::AdsController* ads() { return noodle::AdsController::instance.get(); }
    const std::string& scene() { return w->sceneName(); }

    // Steps until the scene is no longer `scene`; the number of frames that took (0: it never left).
    int framesWhileIn(const std::string& scene, int limit = 60 * 30) {
        for (int frames = 1; frames <= limit; ++frames) {
            w.step();
            if (w->sceneName() != scene) return frames;
        }
        return 0;
    }

    void bootToMainMenu() {
        w->loadSceneNow("Boot");
        framesWhileIn("Boot");
        framesWhileIn("Splash");
    }

    // One scene change through the loading screen, the way a leaving controller makes it. `beforeStart`
    // may set the loading screen's fields before it starts. Returns the frames from the screen's first
    // frame to the one that loads the next scene.
    int hop(const std::string& to, const std::function<void(noodle::splashScene&)>& beforeStart = {}) {
        noodle::splashScene::NextSceneName = to;
        w->loadScene("Loading");
        w.step();
        if (beforeStart) beforeStart(*w->findComponent<noodle::splashScene>());
        return framesWhileIn("Loading") - 1;
    }

    bool closeControlShown() {
        nk::Object* close = w->find("HouseAdClose");
        return close && close->activeInHierarchy();
    }
    // Waits for the full-screen ad's close control and taps it; the closed event arrives a frame later.
    void closeAd() {
        for (int i = 0; i < 60 * 10 && !closeControlShown(); ++i) w.step();
        ASSERT_TRUE(closeControlShown());
        w.pressAt(w->find("HouseAdClose")->position());
        w.step();
        w.release();
        w.step();
        w.step();
    }

    int prefsTime() { return w->prefs().getInt("time", 0); }

    static inline int runs = 0;
};

}  // namespace testing_support
