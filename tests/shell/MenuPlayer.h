// MenuPlayer: the real main menu scene, headless, with a finger that taps its buttons and a grown-up
// who can read the parental gate's sum.
#pragma once
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/TextLabel.h"
#include "support/HeadlessWorld.h"

namespace testing_support {

struct MenuPlayer {
    HeadlessWorld w;

    explicit MenuPlayer(HeadlessOptions options = {}) : w(options) {}

    // Loads the menu and runs its first frame (its start).
    void open() {
        w->loadSceneNow("MainMenu");
        w.step();
    }
    nk::Object* find(const std::string& name) { return w->find(name); }
    bool shown(const std::string& name) { return find(name)->activeInHierarchy(); }

    // A child's tap in the middle of the button, and long enough after it for the press to finish.
    void tap(const std::string& button) {
        const nk::Box box = find(button)->getComponent<nk::BoxCollider>()->worldBox();
        w.pressAt((box.min + box.max) * 0.5f);
        w.advanceFrames(6);
        w.release();
        w.advanceFrames(6);
        w.advanceSeconds(0.3);
    }
    void openSettings() {
        tap("settings");
        w.advanceSeconds(2);
    }

    // The gate's keys, 1..4, and which one shows the sum's answer.
    std::string keyText(int key) { return label("gate_key" + std::to_string(key) + "_text"); }
    int rightKey() {
        int a = 0, b = 0;
        EXPECT_EQ(std::sscanf(label("gate_question").c_str(), "%d + %d = ?", &a, &b), 2) << label("gate_question");
        for (int key = 1; key <= 4; ++key)
            if (keyText(key) == std::to_string(a + b)) return key;
        ADD_FAILURE() << "no key shows " << a + b;
        return 1;
    }
    int wrongKey() { return rightKey() % 4 + 1; }
    void answer(int key) { tap("gate_key" + std::to_string(key)); }

    std::string label(const std::string& name) { return find(name)->getComponent<nk::TextLabel>()->text; }
    // The pages the game tried to open (headless: logged, never opened).
    int opened(const std::string& url) { return w.countLogged("Open URL (no window, not opened): " + url); }
    int openedAny() {
        int n = 0;
        for (auto& line : w.logLines()) n += line.rfind("Open URL", 0) == 0;
        return n;
    }
};

}  // namespace testing_support
