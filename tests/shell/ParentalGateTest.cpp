#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/MenuPlayer.h"

using testing_support::MenuPlayer;

namespace {

enum class Outcome { passed, failed, cancelled };

struct Link {
    const char* name;
    const char* url;
};

const Link kLinks[] = {
    {"rate", "https://play.google.com/store/apps/details?id=com.noodlekitchen.game"},
    {"more", "https://play.google.com/store/apps/developer?id=Noodle%20Kitchen%20Studio"},
    {"privacy", "https://noodlekitchen.example/privacy"},
};

// Taps the link as a child would find it: the rate-us panel's button, or a button of the fan.
void tapLink(MenuPlayer& m, const std::string& link) {
    if (link == "rate") {
        m.w->sendMessage(m.find("MenuController"), "OpenRateUsPanel", 1);
        m.tap("rate_go");
    } else {
        m.openSettings();
        m.tap(link);
    }
}

}  // namespace

TEST(ParentalGate, OpensTheLinkOnlyForTheRightAnswer) {
    for (const Link& link : kLinks) {
        for (const Outcome outcome : {Outcome::passed, Outcome::failed, Outcome::cancelled}) {
            SCOPED_TRACE(std::string(link.name) + (outcome == Outcome::passed   ? " passed"
                                                   : outcome == Outcome::failed ? " failed"
                                                                                : " cancelled"));
            MenuPlayer m;
            m.open();
            tapLink(m, link.name);
            ASSERT_TRUE(m.shown("ParentalGate"));
            EXPECT_EQ(m.openedAny(), 0);  // nothing leaves the game before the check

            if (outcome == Outcome::passed) m.answer(m.rightKey());
            if (outcome == Outcome::failed) m.answer(m.wrongKey());
            if (outcome == Outcome::cancelled) m.tap("gate_close");

            EXPECT_FALSE(m.shown("ParentalGate"));
            EXPECT_EQ(m.opened(link.url), outcome == Outcome::passed ? 1 : 0);
            EXPECT_EQ(m.openedAny(), outcome == Outcome::passed ? 1 : 0);
            EXPECT_EQ(m.w->sceneName(), "MainMenu");
            // The rate offer ends only when the store page really opened.
            const bool rated = std::string(link.name) == "rate" && outcome == Outcome::passed;
            EXPECT_EQ(m.w->prefs().hasKey("RateUsPanel"), rated);
            if (std::string(link.name) == "rate") {
                EXPECT_EQ(m.shown("RateUsPanel"), !rated);
            }
        }
    }
}

TEST(ParentalGate, AsksANewSumEachTimeWithTheAnswerOnExactlyOneOfFourDifferentKeys) {
    MenuPlayer m;
    m.open();
    m.openSettings();
    std::set<std::string> questions;
    for (int round = 0; round < 12; ++round) {
        m.tap("privacy");
        questions.insert(m.label("gate_question"));
        std::set<std::string> keys;
        for (int key = 1; key <= 4; ++key) keys.insert(m.keyText(key));
        EXPECT_EQ(keys.size(), 4u) << m.label("gate_question");
        m.rightKey();  // fails the test when no key shows the answer
        m.tap("gate_close");
    }
    EXPECT_GT(questions.size(), 4u);
}

TEST(ParentalGate, KeepsTheMenuBehindItFromTakingTaps) {
    MenuPlayer m;
    m.open();
    m.openSettings();
    m.tap("privacy");
    m.tap("play");
    m.tap("sound");
    EXPECT_EQ(m.w->sceneName(), "MainMenu");
    EXPECT_FALSE(m.w->prefs().hasKey("SoundON"));
    EXPECT_TRUE(m.shown("ParentalGate"));
}
