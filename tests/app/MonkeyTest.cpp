// The monkey: each of its rules catches what it is there for, and on the game as built every rule
// holds through a few thousand random gestures across every scene.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/monkey/MonkeyRules.h"
#include "interaction/dg.h"
#include "platform/prefs/PrefStore.h"
#include "support/GameBinary.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessWorld;

namespace {

// A scene of one button, so it has a way forward, and two items that can be dragged.
struct RulesFixture {
    // The rules keep what they saw between frames, so each case needs its own world and its own
    // rules.
    HeadlessWorld w;
    noodle::MonkeyRules rules;
    noodle::dg* milk;
    noodle::dg* flour;

    // Both items exist and one frame has been stepped and checked before a case acts, so a case
    // starts from a scene the rules have already looked at.
    RulesFixture() {
        milk = w->createObject("milk")->addComponent<noodle::dg>();
        flour = w->createObject("flour")->addComponent<noodle::dg>();
        w.step();
        rules.check(w.world());
    }
    // The check comes after the step, so the rules judge the state a frame ends with. Events a
    // case raises between two calls are seen together, not one by one.
    void frame() {
        w.step();
        rules.check(w.world());
    }
};

}  // namespace

TEST(MonkeyRules, EachRuleCatchesWhatItIsThereForAndSaysWhatItSaw) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; all they
        // touch comes in through the fixture.
        void (*act)(RulesFixture&);
        // Part of the one expected message, not the whole text, so a message may say more around
        // it.
        const char* broken;  // empty: every rule holds
    };
    const Case cases[] = {
        {"one item held, let go, then another",
         [](RulesFixture& f) {
             f.milk->ActionDownEvent.raise();
             f.frame();
             // The release and the next press fall between the same two checks. The rules must
             // take in both, or milk would still count as held beside flour.
             f.milk->ActionUpEvent.raise();
             f.flour->ActionDownEvent.raise();
             f.frame();
         },
         ""},
        {"two items held at once",
         [](RulesFixture& f) {
             // Both presses come before a single check, and the message is expected to name the
             // items in this order.
             f.milk->ActionDownEvent.raise();
             f.flour->ActionDownEvent.raise();
             f.frame();
         },
         "two dragged items at once: milk, flour"},
        {"a held item that a drop target took no longer counts",
         [](RulesFixture& f) {
             f.milk->ActionDownEvent.raise();
             // Milk goes while held and never raises its ActionUpEvent, so a rule that waited for
             // the release would count it for ever and report the press of flour below.
             f.w->destroy(f.milk);
             f.frame();
             f.flour->ActionDownEvent.raise();
             f.frame();
         },
         ""},
        {"one item with two handles, as the knife gets from a second choice, is one item held",
         [](RulesFixture& f) {
             // The second handle sits on the same object as the first, so two pressed handles must
             // count as one item, not two.
             auto* second = f.milk->object().addComponent<noodle::dg>();
             f.frame();
             f.milk->ActionDownEvent.raise();
             second->ActionDownEvent.raise();
             f.frame();
         },
         ""},
        {"coins earned, then spent on a purchase",
         [](RulesFixture& f) {
             f.w->prefs().setInt("TotalScore", 30);
             f.frame();
             // This log line is what tells a purchase from a loss: the total falls from 30 to 0 in
             // the same frame and must be accepted.
             f.w->log("deduct score::30");
             f.w->prefs().setInt("TotalScore", 0);
             f.frame();
         },
         ""},
        {"coins gone with a grown-up's reset of the progress",
         [](RulesFixture& f) {
             f.w->prefs().setInt("TotalScore", 30);
             f.frame();
             // The reset is likewise announced in the log before the total disappears with the
             // rest of the store.
             f.w->log("GrownUps: progress reset");
             f.w->prefs().deleteAll();
             f.frame();
         },
         ""},
        {"coins that fall without a purchase",
         [](RulesFixture& f) {
             // The frame after this line matters: the rules must have seen 30 before they can call
             // 20 a fall.
             f.w->prefs().setInt("TotalScore", 30);
             f.frame();
             f.w->prefs().setInt("TotalScore", 20);
             f.frame();
         },
         "the coins fell from 30 to 20 without a purchase"},
        {"a link behind the gate",
         [](RulesFixture& f) {
             // The gate's line has to come before the link's. The next case logs the same link
             // without it and is reported.
             f.w->log("ParentalGate: passed");
             f.w->log("Open URL (no window: recorded only): https://example.org/");
             f.frame();
         },
         ""},
        {"a link without the gate",
         [](RulesFixture& f) {
             f.w->log("Open URL (no window: recorded only): https://example.org/");
             f.frame();
         },
         "a link left the game without the parental gate"},
        {"a scene with nothing to do for a minute",
         [](RulesFixture& f) {
             f.w->destroy(f.milk);
             f.w->destroy(f.flour);
             // At 60 frames a second this is 3660 frames, or 61 seconds, just past the minute. The
             // checks that follow the report must not add it again, since exactly one broken rule
             // is expected.
             for (int i = 0; i < 61 * 60; ++i) f.frame();
         },
         "has had no way forward for a minute"},
    };
    for (const Case& c : cases) {
        RulesFixture f;
        c.act(f);
        // The message calls front() on a list that is empty when all is well. That works because
        // gtest builds the message only when the check fails.
        if (c.broken[0] == '\0') {
            EXPECT_TRUE(f.rules.broken().empty()) << c.name << ": " << f.rules.broken().front();
        } else {
            // An ASSERT, because the next line reads entry 0. It also refuses a second report
            // beside the expected one.
            ASSERT_EQ(f.rules.broken().size(), 1u) << c.name;
            EXPECT_NE(f.rules.broken()[0].find(c.broken), std::string::npos) << c.name << ": " << f.rules.broken()[0];
        }
    }
}

TEST(Monkey, AFewThousandRandomGesturesSpreadOverEveryBuiltSceneEveryStepIncludedBreakNoRule) {
    testing_support::TempDir data;
    // The seed is fixed, so the spread of gestures checked below does not hang on chance from one
    // test run to the next.
    const auto r =
        testing_support::runGameBinary("--monkey 3000 --seed 4 --log /dev/null --data-dir '" + data.path() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Monkey: 3000 gestures"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Monkey: every rule held"), std::string::npos) << r.output;
    // "Monkey: gestures per scene: Boot 1, Splash 214, ...": every step of the dish has at least 5 %.
    const std::string prefix = "Monkey: gestures per scene: ";
    const size_t at = r.output.find(prefix);
    ASSERT_NE(at, std::string::npos) << r.output;
    std::map<std::string, int> gestures;
    // Takes the text from the end of the prefix to the end of its line. Without a newline the
    // length is huge and substr stops at the end of the output.
    std::istringstream line(r.output.substr(at + prefix.size(), r.output.find('\n', at) - at - prefix.size()));
    // Skipping white space first drops the blank after each comma, so a name does not begin with
    // one.
    for (std::string entry; std::getline(line >> std::ws, entry, ',');) {
        // Splitting at the last space keeps a name that itself has spaces whole: "Splash 214"
        // gives "Splash" and 214.
        const size_t space = entry.rfind(' ');
        gestures[entry.substr(0, space)] = std::stoi(entry.substr(space + 1));
    }
    // 150 is 5 % of the 3000 gestures. A scene missing from the line reads as 0 from the map and
    // fails here.
    for (const char* step : {"Selection", "MixingScene", "MakingScene", "FryScene", "VegetableCutScene", "MeatCutScene",
                             "CookingScene", "TopingScene"})
        EXPECT_GE(gestures[step], 150) << step << "\n" << r.output;
    // The same floor holds for the scenes around the dish. The two lists name 14 scenes, which
    // together claim 2100 of the 3000 gestures and leave room for an uneven spread.
    for (const char* scene : {"Splash", "Loading", "MainMenu", "Title", "Scene7", "Sandbox"})
        EXPECT_GE(gestures[scene], 150) << scene << "\n" << r.output;
}
