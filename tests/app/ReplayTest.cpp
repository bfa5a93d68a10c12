// Record and replay: a run played back from its recording shows the same trace; every recording in
// tests/replays/ (each once a broken rule) plays with every rule held; a recording this build cannot
// play says so and ends with status 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "support/GameBinary.h"
#include "support/HeadlessWorld.h"

namespace fs = std::filesystem;
using testing_support::runGameBinary;
using testing_support::TempDir;

namespace {

// Reads the file byte for byte, with no change to line ends; a file that cannot be opened gives an
// empty string.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The events that say what the player saw, with their game times.
std::vector<std::string> seen(const std::string& trace) {
    std::vector<std::string> events;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        // Each line has to be a JSON object with an event: parse throws on anything else, and a
        // const object cannot supply a missing key.
        const auto e = nlohmann::json::parse(line);
        // The line is kept as written, so comparing two traces compares every field of these
        // events. Events of other kinds are left out and may differ.
        if (e["event"] == "scene_loaded" || e["event"] == "log" || e["event"] == "coins_changed") events.push_back(line);
    }
    return events;
}

}  // namespace

TEST(Replay, ARecordedRunPlaysBackToTheSameTrace) {
    // Both sources of input are recorded: the monkey's random gestures and the autoplay that cooks
    // a dish.
    for (const char* play : {"--monkey 300 --seed 2", "--headless --autoplay --dishes 1 --seed 5"}) {
        SCOPED_TRACE(play);
        TempDir dir;
        const std::string recording = dir.path() + "/run.jsonl";
        // The recorded run and its replay get separate data folders, a and b, so the replay cannot
        // lean on coins or choices the first run stored.
        auto r = runGameBinary(std::string(play) + " --log /dev/null --data-dir '" + dir.path() + "/a' --trace '" +
                               dir.path() + "/a.jsonl' --record '" + recording + "'");
        // Without a good first run there is no recording worth playing, so the test stops here.
        ASSERT_EQ(r.status, 0) << r.output;
        r = runGameBinary("--replay '" + recording + "' --log /dev/null --data-dir '" + dir.path() + "/b' --trace '" +
                          dir.path() + "/b.jsonl'");
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("Replay: every rule held"), std::string::npos) << r.output;
        const auto recorded = seen(dir.path() + "/a.jsonl"), replayed = seen(dir.path() + "/b.jsonl");
        // Two empty lists would also be equal; this makes sure there was something to compare.
        EXPECT_GT(recorded.size(), 20u);
        EXPECT_EQ(recorded, replayed);
    }
}

TEST(Replay, EveryKeptRecordingOfABrokenRuleNowHoldsEveryRule) {
    const std::string folder = std::string(NOODLE_ASSETS_DIR) + "/../tests/replays";
    int played = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Other files may lie in the folder; only the .jsonl ones are played.
        if (entry.path().extension() != ".jsonl") continue;
        // A new data folder for each recording keeps one from starting with what another left
        // behind.
        TempDir dir;
        const auto r = runGameBinary("--replay '" + entry.path().string() + "' --log /dev/null --data-dir '" +
                                     dir.path() + "'");
        EXPECT_EQ(r.status, 0) << entry.path() << "\n" << r.output;
        EXPECT_NE(r.output.find("Replay: every rule held"), std::string::npos) << entry.path() << "\n" << r.output;
        ++played;
    }
    // Guards against a folder without recordings, where the loop would check nothing and the test
    // would still pass.
    EXPECT_GT(played, 0);
}

TEST(Replay, AMonkeyThatBreaksARuleWritesItsRecordingWhichBreaksItAgain) {
    TempDir dir;
    // A copy of the game whose balloon title is an empty scene: no way forward from it.
    const std::string assets = dir.path() + "/assets";
    // The game's own assets stay untouched, since the scene is emptied in the copy.
    fs::copy(NOODLE_ASSETS_DIR, assets, fs::copy_options::recursive);
    std::ofstream(assets + "/scenes/Title.json", std::ios::trunc) << R"({"objects": []})";

    // Goes in front of the command, so the game runs inside the temporary folder. The relative
    // paths below resolve there, and so does the recording the monkey writes under its own chosen
    // name.
    const std::string in = "cd '" + dir.path() + "' &&";
    auto r = runGameBinary("--monkey 1500 --seed 3 --log /dev/null --assets assets --data-dir a", in);
    // Status 1 means a rule broke; 0 means every rule held, and 2 that the game could not do what
    // was asked.
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("scene 'Title' has had no way forward for a minute"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("the run is recorded in noodle-monkey-seed-3.jsonl"), std::string::npos) << r.output;
    const size_t at = r.output.find("broken rule at ");
    ASSERT_NE(at, std::string::npos);
    // Cuts from "broken rule at " to the end of the line, so the replay must report the same rule
    // at the same moment, not just some broken rule.
    const std::string broken = r.output.substr(at, r.output.find('\n', at) - at);  // with its game time
    // The replay needs the same altered assets, as the scene with no way forward exists only
    // there. Its data folder is new.
    r = runGameBinary("--replay noodle-monkey-seed-3.jsonl --log /dev/null --assets assets --data-dir b", in);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("Replay: " + broken), std::string::npos) << broken << "\n" << r.output;
}

TEST(Replay, ARecordingThisBuildCannotPlayEndsWithStatusTwoAndSaysWhy) {
    TempDir dir;
    const std::string good = dir.path() + "/good.jsonl";
    // One good recording is made first, and the damaged ones below are cut from its text.
    ASSERT_EQ(runGameBinary("--monkey 100 --seed 2 --log /dev/null --data-dir '" + dir.path() + "/d' --record '" + good +
                            "'")
                  .status,
              0);
    const std::string text = readText(good);
    const std::string firstScene = R"({"f":0,"scene":"Boot"})";
    // The replacement below needs this text: replace throws when find returns npos.
    ASSERT_NE(text.find(firstScene), std::string::npos) << text.substr(0, 400);
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    std::string otherScene = text, otherFormat = text;
    otherScene.replace(otherScene.find(firstScene), firstScene.size(), R"({"f":0,"scene":"Splash"})");
    // Changes the first ":1," in the text, which has to be the format number for the message to
    // speak of format 7.
    otherFormat.replace(otherFormat.find(":1,"), 3, ":7,");
    const Case cases[] = {
        {"a scene this build does not show then", otherScene, "no longer fits this build: at frame 0"},
        {"another format", otherFormat, "a recording of format 7, this build plays format 1"},
        {"cut short", text.substr(0, text.size() / 2), "is not a recording this build can play"},
        {"not a recording", "{\"objects\": []}\n", "it is not a recording"},
        {"not JSON", "\xFF\xFE", "is not a recording this build can play"},
    };
    for (const Case& c : cases) {
        const std::string path = dir.path() + "/bad.jsonl";
        // Each case overwrites the same file. The unnamed stream closes at the end of this
        // statement, so the file is complete before the game opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        const auto r = runGameBinary("--replay '" + path + "' --log /dev/null --data-dir '" + dir.path() + "/e'");
        // Every kind of damage ends with 2, so a script can tell an unplayable recording from a
        // broken rule, which ends with 1.
        EXPECT_EQ(r.status, 2) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.name << "\n" << r.output;
    }
    // A path with no file behind it is treated like an unplayable recording.
    const auto missing = runGameBinary("--replay '" + dir.path() + "/none.jsonl' --log /dev/null");
    EXPECT_EQ(missing.status, 2) << missing.output;
}

TEST(Replay, ARecordingThatCannotBeWrittenSaysSoAndEndsWithStatusTwo) {
    TempDir dir;
    // The folders above run.jsonl do not exist, so opening the recording fails. The game must
    // report that in its status instead of finishing as if the run had been kept.
    const auto r = runGameBinary("--headless --seconds 1 --log /dev/null --data-dir '" + dir.path() +
                                 "/d' --record '" + dir.path() + "/no/such/folder/run.jsonl'");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("run.jsonl"), std::string::npos) << r.output;
}
