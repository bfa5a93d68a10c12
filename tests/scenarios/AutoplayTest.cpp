// Autoplay plays the game as a child would, in this process and through the game binary.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "platform/ads/AdsSdk.h"
#include "platform/prefs/PrefStore.h"
#include "support/AutoplayRun.h"
#include "support/HeadlessWorld.h"
#include "support/SceneFolder.h"

using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;
using testing_support::autoplay;

namespace {

// Taking the first list by value gives a copy to append to, so the shared constants stay unchanged
// while a story is put together.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Nine knife strokes: eight slices and the one that finishes.
std::vector<std::string> strokes(const std::string& tag) { return std::vector<std::string>(9, "hit is::" + tag); }

// The story from the boiling step on, and the whole of it from the boot scene: one whole dish, salted
// once at the table.
const std::vector<std::string> kFromBoiling =
    std::vector<std::string>{"hit is::water", "hit is::bowl", "hit is::salt", "hit is::spoon", "level Complete"} +
    strokes("veg") + strokes("meat") +
    std::vector<std::string>{"hit is::oil", "hit is::platveg", "hit is::platmeat", "hit is::salt", "hit is::spoon",
                             "level Complete", "hit is::salt"};
// Built from the list above, so it has to stay below it: constants like these are initialised in
// the order they are written.
const std::vector<std::string> kStory =
    std::vector<std::string>{"hit is::milk", "hit is::flour", "hit is::water",  "hit is::egg",   "hit is::salt",
                             "hit is::mixer", "Scene Complete", "hit is::dough1", "hit is::dough2", "LevelComplete"} +
    kFromBoiling;
constexpr int kServingCoins = 2 + 2;  // one salting, one topping choice
// Comes to 66 for a dish from the boiling step on; with the 25 and 17 of the steps before it, a
// whole dish earns 108.
constexpr int kCoinsFromBoiling = 19 + 15 + 10 + 18 + kServingCoins;
constexpr int kCoins = 25 + 17 + kCoinsFromBoiling;
const std::string kStopLine = "Autoplay: 1 dish(es) served; stopping";

// Done cooking, a run that came through the menu visits the balloon game once and pops three.
constexpr int kBalloonCoins = 3;
// Seconds a whole run from the boot scene may take, as the game binary's runs below allow.
constexpr double kWholeRunLimit = 400;

// The lines of the steps, in the order they came.
std::vector<std::string> storyOf(const std::vector<std::string>& lines) {
    // The two spellings with and without a space are different lines of the log and are matched
    // whole; only the hits are matched by their prefix. Other lines, such as those about ads or
    // the score, are left out.
    std::vector<std::string> story;
    for (auto& line : lines)
        if (line.rfind("hit is::", 0) == 0 || line == "Scene Complete" || line == "LevelComplete" ||
            line == "level Complete")
            story.push_back(line);
    return story;
}


// Runs a shell command and returns what it printed to standard output. If the pipe cannot be
// opened the result is empty. The exit status is lost when the pipe closes, so a caller who needs
// it has the shell print it.
std::string run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), int(buffer.size()), pipe.get())) out += buffer.data();
    return out;
}

}  // namespace

TEST(AutoplayInProcess, PlaysAWholeDishFromTheBootSceneAndStopsBackAtTheSelection) {
    HeadlessWorld w;
    // With no number given, the player stops by itself after one dish.
    noodle::Autoplay player(std::nullopt);
    w->loadSceneNow("Boot");
    ASSERT_TRUE(autoplay(w, player, kWholeRunLimit));
    EXPECT_EQ(storyOf(w.logLines()), kStory);
    EXPECT_EQ(w.logLines().back(), kStopLine);
    EXPECT_TRUE(w.logged("HandleAdClosed event received"));  // it closed the interstitial on its way
    EXPECT_EQ(w->prefs().getInt("TotalScore"), kBalloonCoins + kCoins);
}

// A child who cannot drag plays the same dish: by taps (pick up, carry over, put down), by keys
// (the ring taken along with Next, Select to choose) and by a switch (the ring stepping by itself),
// every step, list, lock pop-up, ad and the balloon game on the way, for the same coins.
TEST(AutoplayInProcess, PlaysAWholeDishByTapsByKeysAndBySwitchForTheCoinsOfADrag) {
    for (const noodle::PlayBy way : {noodle::PlayBy::taps, noodle::PlayBy::keys, noodle::PlayBy::switchKey}) {
        SCOPED_TRACE(noodle::playByName(way));
        HeadlessWorld w;
        noodle::choosePlayBy(w.world(), way);
        noodle::PlayByInput ways;
        noodle::Autoplay player(std::nullopt, &ways);
        w->loadSceneNow("Boot");
        ASSERT_TRUE(autoplay(w, player, kWholeRunLimit, &ways));
        EXPECT_EQ(storyOf(w.logLines()), kStory);
        EXPECT_EQ(w.logLines().back(), kStopLine);
        EXPECT_EQ(w->prefs().getInt("TotalScore"), kBalloonCoins + kCoins);
        EXPECT_EQ(w->find("PlayRing") != nullptr, way != noodle::PlayBy::taps) << "the ring shows for keys and switch";
    }
}

// The stove button is a tap, not a drag: the autoplayer follows the hand hint to it.
TEST(AutoplayInProcess, PlaysTheBoilingStepLightingTheStoveOnTheWay) {
    HeadlessWorld w;
    noodle::Autoplay player(std::nullopt);
    w->loadSceneNow("FryScene");
    ASSERT_TRUE(autoplay(w, player, 300));
    std::vector<std::string> story;
    for (auto& line : w.logLines())
        if (line.rfind("hit is::", 0) == 0 || line == "level Complete") story.push_back(line);
    EXPECT_EQ(story, kFromBoiling);
    EXPECT_EQ(w.logLines().back(), kStopLine);
    // Starting in the middle skips the menu, so no balloon coins are added: the score is 66 alone.
    EXPECT_EQ(w->prefs().getInt("TotalScore"), kCoinsFromBoiling);
}

TEST(AutoplayInProcess, BuysTheLockItCanAffordAndWatchesAVideoForTheOtherWhenVideosFill) {
    struct Case {
        double fill;
        bool videoLockOpens;
    } cases[] = {{1, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        HeadlessWorld w;
        // A fill of 1 or 0 makes the video either certain or impossible to get, so the outcome
        // does not hang on chance.
        w->ads().setSimulation({.latency = 1, .fill = c.fill});
        // 60 is just the price of one lock, so buying it leaves nothing and the other lock is left
        // to the video. The score then ends at 3 + 108 = 111, as in a run that started without
        // coins.
        w->prefs().setInt("TotalScore", 60);
        noodle::Autoplay player(std::nullopt);
        w->loadSceneNow("Boot");
        ASSERT_TRUE(autoplay(w, player, kWholeRunLimit));
        EXPECT_EQ(storyOf(w.logLines()), kStory);
        EXPECT_TRUE(w.logged("deduct score::60"));
        EXPECT_EQ(w->prefs().getInt("LockPasta6"), 1);
        EXPECT_EQ(w->prefs().getInt("LockPasta5") == 1, c.videoLockOpens);
        EXPECT_EQ(w->prefs().getInt("TotalScore"), 60 - 60 + kBalloonCoins + kCoins);
    }
}

TEST(AutoplayInProcess, GivesUpWithAClearLineWhenAStepOffersNothingToDo) {
    testing_support::SceneFolder folder{
        {{"Kitchen", {{"objects", {{{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}}}}}}}}}};
    HeadlessOptions options;
    options.assetsDir = folder.path();
    options.camera = false;
    HeadlessWorld w(options);
    noodle::Autoplay player(std::nullopt);
    w->loadSceneNow("Kitchen");
    // True here means that the player stopped within the time limit, not that it served a dish;
    // the last log line tells the two apart.
    ASSERT_TRUE(autoplay(w, player, 120));
    EXPECT_EQ(w.logLines().back(), "Autoplay: nothing to do in scene 'Kitchen' for a long while; stopping");
}

TEST(AutoplayEndToEnd, TheGameBinaryPlaysFromBootThroughTheBuiltStepsAndKeepsTheCoins) {
    testing_support::TempDir data;
    const std::string log = data.path() + "/game.log";
    const std::string game = std::string("'") + NOODLE_GAME_BINARY + "'";
    const std::string dir = " --data-dir '" + data.path() + "'";
    ASSERT_EQ(std::system((game + " --headless --autoplay --seconds 300" + dir + " --log '" + log + "'").c_str()), 0);

    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(storyOf(lines), kStory);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), kStopLine);

    // A second process reads the prefs from the same folder, so the coins must have reached the
    // disk before the first one ended.
    const std::string prefs = run(game + " --print-prefs" + dir);
    // The newline closes the number, so a longer one that begins with the same digits does not
    // match.
    EXPECT_NE(prefs.find("TotalScore=" + std::to_string(kBalloonCoins + kCoins) + "\n"), std::string::npos) << prefs;
}

namespace {

struct Dish {
    int pasta = 0, vegetable = 0, meat = 0, coins = 0, total = 0;
    double seconds = 0;
};

// Reads one dish from each line of a report. All seven numbers must be found, and the dish number
// must count up from 1. As these checks do not abort, a bad line still adds an entry and the size
// of the result stays the number of lines.
std::vector<Dish> dishesOf(const std::string& report) {
    std::vector<Dish> dishes;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        Dish d;
        int n = 0;
        EXPECT_EQ(std::sscanf(line.c_str(), "dish %d: pasta %d, vegetable %d, meat %d; %d coins (total %d); %lf s",
                              &n, &d.pasta, &d.vegetable, &d.meat, &d.coins, &d.total, &d.seconds),
                  7)
            << line;
        EXPECT_EQ(n, int(dishes.size()) + 1) << line;
        dishes.push_back(d);
    }
    return dishes;
}

}  // namespace

// Dish after dish: another pasta, vegetable and meat each time, every step's coins, and a line each.
TEST(AutoplayInProcess, ServesThreeWholeDishesEachWithOtherChoicesAndAllTheirCoins) {
    std::vector<std::vector<int>> choicesBySeed;
    for (uint64_t seed : {1, 2}) {
        SCOPED_TRACE(seed);
        HeadlessOptions options;
        options.seed = seed;
        HeadlessWorld w(options);
        noodle::Autoplay player(3);
        w->loadSceneNow("Boot");
        ASSERT_TRUE(autoplay(w, player, 1200));
        EXPECT_EQ(w.logLines().back(), "Autoplay: 3 dish(es) served; stopping");

        const std::vector<Dish> dishes = dishesOf(player.report());
        ASSERT_EQ(dishes.size(), 3u);
        std::vector<int> choices;
        for (size_t i = 0; i < dishes.size(); ++i) {
            const Dish& d = dishes[i];
            EXPECT_EQ(d.coins, 25 + 17 + 19 + 15 + 10 + 18 + kServingCoins) << "dish " << i + 1;
            EXPECT_GT(d.seconds, 60) << "dish " << i + 1;
            // Each dish is held against every earlier one, so with three dishes all three pairs
            // are compared.
            for (size_t j = 0; j < i; ++j) {
                EXPECT_NE(d.pasta, dishes[j].pasta);
                EXPECT_NE(d.vegetable, dishes[j].vegetable);
                EXPECT_NE(d.meat, dishes[j].meat);
            }
            choices.insert(choices.end(), {d.pasta, d.vegetable, d.meat});
        }
        choicesBySeed.push_back(choices);
        // What the dishes earned, less the lock bought on the way once the coins were there.
        const int spent = 60 * w.countLogged("deduct score::60");
        // Three dishes earn 3 * 108 = 324. With one lock bought, the last dish reports a total of
        // 264; the balloon game comes after the cooking, so its 3 coins show only in the stored
        // score, 267.
        EXPECT_EQ(w->prefs().getInt("TotalScore"), 3 * dishes[0].coins - spent + kBalloonCoins);
        EXPECT_EQ(dishes.back().total, 3 * dishes[0].coins - spent);
    }
    EXPECT_NE(choicesBySeed[0], choicesBySeed[1]) << "another seed, other vegetables and meats";
}

TEST(AutoplayEndToEnd, TheGameBinaryServesTheDishesAskedForAndPrintsALineForEach) {
    testing_support::TempDir data;
    // The log goes to /dev/null and the shell prints the exit status at the end. What comes before
    // that last word must be dish lines, as any other output would fail to parse.
    const std::string out = run(std::string("'") + NOODLE_GAME_BINARY + "' --headless --autoplay --dishes 2 --data-dir '" +
                                data.path() + "' --log /dev/null; echo status $?");
    EXPECT_EQ(dishesOf(out.substr(0, out.rfind("status"))).size(), 2u) << out;
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
}
