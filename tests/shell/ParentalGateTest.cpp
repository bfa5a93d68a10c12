#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/backend/OpenUrl.h"
#include "platform/render/TextLabel.h"
#include "shell/AddressCard.h"
#include "shell/MenuPlayer.h"
#include "shell/QrCode.h"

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

int otherDigit(int digit) { return (digit + 1) % 10; }

}  // namespace

TEST(ParentalGate, OpensTheLinkOnlyForAllThreeDigitsInOrder) {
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

            const std::vector<int> asked = m.askedDigits();
            ASSERT_EQ(asked.size(), 3u);
            if (outcome == Outcome::passed) m.enterAskedDigits();
            if (outcome == Outcome::failed) {
                // Right up to the last digit, then a slip: the gate stays up and asks again.
                m.tapDigit(asked[0]);
                m.tapDigit(asked[1]);
                m.tapDigit(otherDigit(asked[2]));
                EXPECT_TRUE(m.shown("ParentalGate"));
                EXPECT_TRUE(m.shown("gate_try_again"));
            }
            if (outcome == Outcome::cancelled) {
                m.tapDigit(asked[0]);
                m.tapDigit(asked[1]);
                m.tap("gate_close");
                EXPECT_FALSE(m.shown("ParentalGate"));
            }

            EXPECT_EQ(m.opened(link.url), outcome == Outcome::passed ? 1 : 0);
            EXPECT_EQ(m.openedAny(), outcome == Outcome::passed ? 1 : 0);
            EXPECT_EQ(m.w->sceneName(), "MainMenu");
            // The rate offer ends only when the store page really opened.
            const bool rated = std::string(link.name) == "rate" && outcome == Outcome::passed;
            EXPECT_EQ(m.w->prefs().hasKey("RateUsPanel"), rated);
            if (std::string(link.name) == "rate") {
                EXPECT_EQ(m.shown("RateUsPanel"), !rated);
            }
            if (outcome == Outcome::passed) {
                EXPECT_FALSE(m.shown("ParentalGate"));
            }
        }
    }
}

TEST(ParentalGate, AWrongDigitAnywhereStartsOverWithANewNumber) {
    for (int slip = 0; slip < 3; ++slip) {
        SCOPED_TRACE("wrong digit at place " + std::to_string(slip + 1));
        MenuPlayer m;
        m.open();
        m.openSettings();
        m.tap("privacy");
        const std::string before = m.label("gate_words");
        const std::vector<int> asked = m.askedDigits();
        ASSERT_EQ(asked.size(), 3u);
        EXPECT_FALSE(m.shown("gate_try_again"));

        for (int place = 0; place < slip; ++place) m.tapDigit(asked[place]);
        m.tapDigit(otherDigit(asked[slip]));
        EXPECT_TRUE(m.shown("gate_try_again"));
        EXPECT_NE(m.label("gate_words"), before);  // one chance in a thousand to draw it again; not with this seed
        EXPECT_TRUE(m.shown("ParentalGate"));
        EXPECT_EQ(m.openedAny(), 0);

        // A grown-up who slipped gets through with the new number, from its first digit.
        m.enterAskedDigits();
        EXPECT_EQ(m.openedAny(), 1);
        EXPECT_FALSE(m.shown("ParentalGate"));
    }
}

TEST(ParentalGate, EveryKeyOfTheKeypadTypesItsOwnDigitZeroIncluded) {
    MenuPlayer m;
    m.open();
    m.openSettings();
    std::set<int> typed;
    int passes = 0;
    while (typed.size() < 10 && passes < 60) {
        m.tap("privacy");
        ASSERT_TRUE(m.shown("ParentalGate"));
        const std::vector<int> asked = m.askedDigits();
        m.enterAskedDigits();
        ++passes;
        ASSERT_FALSE(m.shown("ParentalGate")) << m.label("gate_words");
        ASSERT_EQ(m.opened("https://noodlekitchen.example/privacy"), passes);
        typed.insert(asked.begin(), asked.end());
    }
    EXPECT_EQ(typed.size(), 10u);
}

TEST(ParentalGate, WritesANewNumberInWordsOnlyEachTimeItOpens) {
    MenuPlayer m;
    m.open();
    m.openSettings();
    std::set<std::string> numbers;
    for (int round = 0; round < 12; ++round) {
        m.tap("privacy");
        const std::string words = m.label("gate_words");
        EXPECT_EQ(words.find_first_of("0123456789"), std::string::npos) << words;
        numbers.insert(words);
        m.askedDigits();  // fails the test when the words are not three digits
        // A "Try again" from the last time is not shown to the next grown-up.
        EXPECT_FALSE(m.shown("gate_try_again"));
        m.tapDigit(otherDigit(m.askedDigits()[0]));
        m.tap("gate_close");
    }
    EXPECT_GT(numbers.size(), 10u);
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

// A kiosk opens no browser: past the gate each link is shown as its address and a QR code of it,
// and the card closes with its close control.
TEST(ParentalGate, AKioskShowsEachLinksAddressAndCodeAndNeverOpensIt) {
    for (const Link& link : kLinks) {
        SCOPED_TRACE(link.name);
        MenuPlayer m;
        m.w->forbidLinksOut();
        m.open();
        tapLink(m, link.name);
        m.enterAskedDigits();
        EXPECT_EQ(m.opened(link.url), 0);
        auto* card = m.find("AddressCard")->getComponent<noodle::AddressCard>();
        EXPECT_TRUE(m.shown("AddressCard"));
        EXPECT_EQ(card->shown(), link.url);
        EXPECT_EQ(m.find("address_text")->getComponent<nk::TextLabel>()->text, link.url);
        EXPECT_GE(card->codeWidth(), 21) << "a QR code is at least 21 modules wide";
        EXPECT_EQ(nk::openUrl(m.w.world(), link.url), false) << "nothing else opens it either";
        m.tap("address_close");
        EXPECT_FALSE(m.shown("AddressCard"));
    }
}

// The code reads back as what it holds: its three finder squares stand in three corners.
TEST(QrCode, AnAddressGivesASquareCodeWithItsThreeFinderSquares) {
    const auto rows = noodle::qrModules("https://noodlekitchen.example/privacy");
    ASSERT_GE(rows.size(), 21u);
    const size_t n = rows.size();
    for (const auto& row : rows) ASSERT_EQ(row.size(), n);
    for (auto [top, left] : {std::pair<size_t, size_t>{0, 0}, {0, n - 7}, {n - 7, 0}})
        for (size_t k = 0; k < 7; ++k) {
            EXPECT_TRUE(rows[top][left + k]) << top << "," << left;  // the finder's dark ring
            EXPECT_TRUE(rows[top + 6][left + k]) << top << "," << left;
            EXPECT_TRUE(rows[top + 3][left + 3]) << "its dark middle";
        }
    EXPECT_FALSE(rows[1][1]) << "the light ring inside the finder";
}
