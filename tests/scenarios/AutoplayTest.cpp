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

const std::vector<std::string> kStory{"hit is::milk",  "hit is::flour", "hit is::water", "hit is::egg",
                                      "hit is::salt",  "hit is::mixer", "Scene Complete", "hit is::dough1",
                                      "hit is::dough2", "LevelComplete", "hit is::water", "hit is::bowl",
                                      "hit is::salt",   "hit is::spoon", "level Complete"};

// On its one visit to the balloon game, from the menu, the autoplayer pops three balloons.
constexpr int kBalloonCoins = 3;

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
    ASSERT_TRUE(autoplay(w, player, 180));
    EXPECT_EQ(storyOf(w.logLines()), kStory);
    EXPECT_EQ(w.logLines().back(), "Autoplay: scene 'VegetableCutScene' is not built yet; stopping");
    EXPECT_TRUE(w.logged("HandleAdClosed event received"));  // it closed the interstitial on its way
    EXPECT_EQ(w->prefs().getInt("TotalScore"), kBalloonCoins + 25 + 17 + 19);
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
    EXPECT_EQ(story, (std::vector<std::string>{"hit is::water", "hit is::bowl", "hit is::salt", "hit is::spoon",
                                               "level Complete"}));
    EXPECT_EQ(w.logLines().back(), "Autoplay: scene 'VegetableCutScene' is not built yet; stopping");
    EXPECT_EQ(w->prefs().getInt("TotalScore"), 19);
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
        ASSERT_TRUE(autoplay(w, player, 180));
        EXPECT_EQ(storyOf(w.logLines()), kStory);
        EXPECT_TRUE(w.logged("deduct score::60"));
        EXPECT_EQ(w->prefs().getInt("LockPasta6"), 1);
        EXPECT_EQ(w->prefs().getInt("LockPasta5") == 1, c.videoLockOpens);
        EXPECT_EQ(w->prefs().getInt("TotalScore"), 60 + kBalloonCoins - 60 + 25 + 17 + 19);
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
    EXPECT_EQ(lines.back(), "Autoplay: scene 'VegetableCutScene' is not built yet; stopping");

    const std::string prefs = run(game + " --print-prefs" + dir);
    EXPECT_NE(prefs.find("TotalScore=" + std::to_string(kBalloonCoins + 61) + "\n"), std::string::npos) << prefs;
}
