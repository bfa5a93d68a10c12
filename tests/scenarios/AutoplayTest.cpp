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
#include "support/HeadlessWorld.h"
#include "support/SceneFolder.h"

using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;

namespace {

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Nine knife strokes: eight slices and the one that finishes.
std::vector<std::string> strokes(const std::string& tag) { return std::vector<std::string>(9, "hit is::" + tag); }

// The story from the boiling step on, and the whole of it from the boot scene, as far as the game goes.
const std::vector<std::string> kFromBoiling =
    std::vector<std::string>{"hit is::water", "hit is::bowl", "hit is::salt", "hit is::spoon", "level Complete"} +
    strokes("veg") + strokes("meat");
const std::vector<std::string> kStory =
    std::vector<std::string>{"hit is::milk", "hit is::flour", "hit is::water",  "hit is::egg",   "hit is::salt",
                             "hit is::mixer", "Scene Complete", "hit is::dough1", "hit is::dough2", "LevelComplete"} +
    kFromBoiling;
constexpr int kCoinsFromBoiling = 19 + 15 + 10;
constexpr int kCoins = 25 + 17 + kCoinsFromBoiling;
const std::string kStopLine = "Autoplay: scene 'CookingScene' is not built yet; stopping";

// Done cooking, a run that came through the menu visits the balloon game once and pops three.
constexpr int kBalloonCoins = 3;
// Seconds a whole run from the boot scene may take, as the game binary's runs below allow.
constexpr double kWholeRunLimit = 300;

// The lines of the steps, in the order they came.
std::vector<std::string> storyOf(const std::vector<std::string>& lines) {
    std::vector<std::string> story;
    for (auto& line : lines)
        if (line.rfind("hit is::", 0) == 0 || line == "Scene Complete" || line == "LevelComplete" ||
            line == "level Complete")
            story.push_back(line);
    return story;
}

// Runs the autoplayer on the world until it has finished; false when it has not within the limit.
bool autoplay(HeadlessWorld& w, noodle::Autoplay& player, double limitSeconds) {
    for (int frame = 0; frame < int(limitSeconds * 60); ++frame) {
        nk::Input input;
        player.drive(w.world(), input);
        w->setInput(input);
        w->step(HeadlessWorld::kStep);
        if (player.finished()) return true;
    }
    return false;
}

std::string run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), int(buffer.size()), pipe.get())) out += buffer.data();
    return out;
}

}  // namespace

TEST(AutoplayInProcess, PlaysFromTheBootSceneThroughTheBuiltStepsAndStopsWhereTheGameEndsForNow) {
    HeadlessWorld w;
    noodle::Autoplay player(std::nullopt);
    w->loadSceneNow("Boot");
    ASSERT_TRUE(autoplay(w, player, kWholeRunLimit));
    EXPECT_EQ(storyOf(w.logLines()), kStory);
    EXPECT_EQ(w.logLines().back(), kStopLine);
    EXPECT_TRUE(w.logged("HandleAdClosed event received"));  // it closed the interstitial on its way
    EXPECT_EQ(w->prefs().getInt("TotalScore"), kBalloonCoins + kCoins);
}

// The stove button is a tap, not a drag: the autoplayer follows the hand hint to it.
TEST(AutoplayInProcess, PlaysTheBoilingStepLightingTheStoveOnTheWay) {
    HeadlessWorld w;
    noodle::Autoplay player(std::nullopt);
    w->loadSceneNow("FryScene");
    ASSERT_TRUE(autoplay(w, player, 120));
    std::vector<std::string> story;
    for (auto& line : w.logLines())
        if (line.rfind("hit is::", 0) == 0 || line == "level Complete") story.push_back(line);
    EXPECT_EQ(story, kFromBoiling);
    EXPECT_EQ(w.logLines().back(), kStopLine);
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
        w->ads().setSimulation({.latency = 1, .fill = c.fill});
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

    const std::string prefs = run(game + " --print-prefs" + dir);
    EXPECT_NE(prefs.find("TotalScore=" + std::to_string(kBalloonCoins + kCoins) + "\n"), std::string::npos) << prefs;
}
