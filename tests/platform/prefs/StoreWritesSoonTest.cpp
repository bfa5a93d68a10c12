// What a child earns reaches the disk within half a second, without waiting for a scene change, a
// pause or the end of the run; a busy store is written together, at most twice a second.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "economy/ScoreHandling.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessWorld;
using testing_support::TempDir;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The value on disk now, as a game started after a power cut would read it (-1: not written yet).
int onDisk(const std::string& dataDir, const std::string& key) {
    std::ifstream in(dataDir + "/prefs.json");
    if (!in) return -1;
    const auto json = nlohmann::json::parse(in, nullptr, false);
    return json.is_object() && json.contains(key) ? json[key].get<int>() : -1;
}

int savesTraced(const std::string& traceFile) {
    std::ifstream in(traceFile);
    int saves = 0;
    for (std::string line; std::getline(in, line);) saves += line.find("\"prefs_saved\"") != std::string::npos;
    return saves;
}

}  // namespace

TEST(StoreWritesSoon, AChangeEveryFrameIsOnDiskWithinHalfASecondInAtMostTwoWritesASecond) {
    TempDir dir;
    const std::string trace = dir.path() + "/trace.jsonl";
    nk::Engine engine({.dataDir = dir.path() + "/data", .logFile = "/dev/null", .traceFile = trace});
    nk::World& world = engine.world();
    std::filesystem::create_directories(dir.path() + "/data");
    constexpr int kFrames = 5 * 60;
    constexpr int kMostLag = 31;  // half a second and the frame the write happens in
    for (int frame = 1; frame <= kFrames; ++frame) {
        world.prefs().setInt("TotalScore", frame);
        world.step(kStep);
        world.prefs().waitForWrites();  // the frame handed the store over; the disk follows at once
        EXPECT_GE(onDisk(dir.path() + "/data", "TotalScore"), frame - kMostLag) << "frame " << frame;
    }
    const int saves = savesTraced(trace);
    EXPECT_LE(saves, 11);
    EXPECT_GE(saves, 9);
}

TEST(StoreWritesSoon, AStoreWhoseValuesDoNotChangeIsNotWrittenAgain) {
    TempDir dir;
    const std::string trace = dir.path() + "/trace.jsonl";
    nk::Engine engine({.dataDir = dir.path(), .logFile = "/dev/null", .traceFile = trace});
    nk::World& world = engine.world();
    world.prefs().setInt("time", 1);
    for (int frame = 0; frame < 3 * 60; ++frame) {
        world.prefs().setInt("time", 1);  // the same value again
        world.step(kStep);
    }
    EXPECT_EQ(savesTraced(trace), 1);
}

TEST(StoreWritesSoon, CoinsEarnedInTheMiddleOfAStepAreOnDiskBeforeTheStepEnds) {
    HeadlessWorld w;
    w->loadSceneNow("MixingScene");
    w.advanceSeconds(1);
    const int before = noodle::ScoreHandling::instance->MainScore;
    w->sendMessage(&noodle::ScoreHandling::instance->object(), "AddScore", 2);
    w.advanceSeconds(0.5);
    EXPECT_EQ(w->sceneName(), "MixingScene");
    EXPECT_EQ(onDisk(w.dataDir(), "TotalScore"), before + 2);
}

TEST(StoreWritesSoon, AChangeWhileTheGameIsInTheBackgroundIsWrittenInTheNextFrame) {
    TempDir dir;
    nk::Engine engine({.dataDir = dir.path(), .logFile = "/dev/null"});
    nk::World& world = engine.world();
    world.prefs().setInt("TotalScore", 5);
    world.step(kStep);
    world.setPaused(true);  // its clocks stand still from now on
    world.prefs().setInt("TotalScore", 105);  // a watched video's reward
    world.step(kStep);
    EXPECT_EQ(onDisk(dir.path(), "TotalScore"), 105);
}

TEST(StoreWritesSoon, AFailingSaveIsTriedAgainAfterAGrowingPauseAndToldOnceUntilItWorksAgain) {
    TempDir dir;
    HeadlessWorld w(testing_support::HeadlessOptions{.dataDir = dir.path()});
    std::filesystem::create_directories(dir.path() + "/prefs.json.tmp/keep");  // a save cannot write
    w->prefs().setInt("TotalScore", 7);
    w.advanceSeconds(150);
    std::filesystem::remove_all(dir.path() + "/prefs.json.tmp");
    w.advanceSeconds(31);  // the longest pause, and then the write
    EXPECT_EQ(onDisk(dir.path(), "TotalScore"), 7);

    std::vector<std::string> told;
    for (const std::string& line : w.logLines())
        if (line.rfind("Preference store:", 0) == 0) told.push_back(line);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_NE(told[0].find("could not save"), std::string::npos) << told[0];
    // Tries at 0.5 s, then 1, 2, 4, 8, 16 and 30 s apart: 11 in 150 s, where every half second was 300.
    int more = 0;
    ASSERT_EQ(std::sscanf(told[1].c_str(), "Preference store: the same failure %d more times", &more), 1) << told[1];
    EXPECT_GE(more, 8);
    EXPECT_LE(more, 12);
    EXPECT_NE(told[2].find("saved again"), std::string::npos) << told[2];
}
