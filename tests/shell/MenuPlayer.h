// MenuPlayer: the real main menu scene, headless, with a finger that taps its buttons and a grown-up
// who can read the parental gate's words.
#pragma once
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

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

    // The digits the gate asks for, read back from its words ("Tap: seven, two, five").
    std::vector<int> askedDigits() {
        static const std::vector<std::string> kWords{"zero", "one", "two", "three", "four",
                                                     "five", "six", "seven", "eight", "nine"};
        const std::string words = label("gate_words");
        std::vector<int> digits;
        if (words.rfind("Tap: ", 0) != 0) {
            ADD_FAILURE() << "the gate asks: " << words;
            return digits;
        }
        std::istringstream list(words.substr(5));
        for (std::string word; std::getline(list >> std::ws, word, ',');) {
            const auto at = std::find(kWords.begin(), kWords.end(), word);
            if (at == kWords.end()) ADD_FAILURE() << "not a digit's word: '" << word << "' in " << words;
            else digits.push_back(int(at - kWords.begin()));
        }
        EXPECT_EQ(digits.size(), 3u) << words;
        return digits;
    }
    void tapDigit(int digit) { tap("gate_key" + std::to_string(digit)); }
    // A grown-up reading the words and tapping the keys.
    void enterAskedDigits() {
        for (const int digit : askedDigits()) tapDigit(digit);
    }

    std::string label(const std::string& name) { return find(name)->getComponent<nk::TextLabel>()->text; }
    // The pages the game tried to open (headless: logged, never opened).
    int opened(const std::string& url) { return w.countLogged("Open URL (no window: recorded only): " + url); }
    int openedAny() {
        int n = 0;
        for (auto& line : w.logLines()) n += line.rfind("Open URL", 0) == 0;
        return n;
    }
};

}  // namespace testing_support
