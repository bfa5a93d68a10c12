// The game binary's promises to the people and tools that start it: bad arguments and bad scene
// data end with status 2 and a message that says what to fix; nothing half-built runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/GameBinary.h"
#include "support/HeadlessWorld.h"

using testing_support::runGameBinary;

TEST(GameBinary, BadArgumentsAndBadSceneDataEndWithStatusTwoAndSayWhatToFix) {
    testing_support::TempDir data;
    // A copy of the assets whose menu names a sprite that does not exist.
    testing_support::TempDir assets;
    // Only this copy is damaged; the real assets stay usable for the other cases and tests.
    std::filesystem::copy(NOODLE_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
    {
        // Opening the stream empties the copied scene, and the end of this block closes it, so the
        // whole text is on disk before a game reads it.
        std::ofstream broken(assets.path() + "/scenes/MainMenu.json");
        broken << R"({"objects": [{"name": "title", "components": [{"type": "SpriteRenderer", "sprite": "titel"}]}]})";
    }
    struct Case {
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        {"--seconds soon", "--seconds needs a number of seconds"},
        {"--frobnicate", "unknown option '--frobnicate'"},
        {"--size=10x10", "--size needs WIDTHxHEIGHT"},
        {"--headless --scene NoSuchScene", "NoSuchScene.json: cannot open the file"},
        {"--headless --scene MainMenu --assets '" + assets.path() + "'",
         "MainMenu.json: object 'title', component 'SpriteRenderer', field 'sprite': no sprite 'titel'"},
    };
    for (const Case& c : cases) {
        // The added "--seconds 1" bounds a run that is wrongly let through. It also shows that a
        // later good value does not rescue the earlier "--seconds soon".
        const testing_support::GameRun r = runGameBinary(c.args + " --data-dir '" + data.path() + "' --seconds 1");
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST(GameBinary, MuteIsKeptForTheNextRun) {
    testing_support::TempDir data;
    const std::string dataDir = " --data-dir '" + data.path() + "'";
    // Asserted, since the stored setting proves nothing if the muted run itself failed.
    ASSERT_EQ(runGameBinary("--headless --mute --seconds 0.1" + dataDir).status, 0);
    const testing_support::GameRun later = runGameBinary("--print-prefs" + dataDir);
    // The value runs against its name: 1 is what a muted run leaves. The line end in the pattern
    // keeps a longer number such as 10 from matching.
    EXPECT_NE(later.output.find("SoundON=1\n"), std::string::npos) << later.output;
}

TEST(GameBinary, APlayedRunSaysNothingOnStandardErrorUntilAskedTo) {
    testing_support::TempDir data;
    const std::string args = "--headless --autoplay --seconds 10 --data-dir '" + data.path() + "'";
    EXPECT_EQ(runGameBinary(args).output, "");
    // The same arguments with debug logging do print, so the silence above comes from the log
    // level and not from a run in which nothing happened.
    EXPECT_NE(runGameBinary(args + " --log-level debug").output.find("MainScore::"), std::string::npos);
}

namespace {

// The seed the trace's first line gives, or -1 when it does not open with run_started.
long long startingSeed(const std::string& args) {
    // A new folder for each call, so neither a stored state nor an older trace can reach the
    // result.
    testing_support::TempDir data;
    const std::string trace = data.path() + "/trace.jsonl";
    if (runGameBinary("--headless --seconds 0.1 --data-dir '" + data.path() + "' --trace '" + trace + "' " + args)
            .status != 0)
        return -1;
    std::ifstream in(trace);
    std::string first;
    std::getline(in, first);
    // With exceptions off, a broken or empty line parses to a discarded value, which is no object.
    // That test must come first, because value() throws on anything but an object.
    const auto line = nlohmann::json::parse(first, nullptr, false);
    if (!line.is_object() || line.value("event", "") != "run_started") return -1;
    return line.value("seed", -1LL);
}

}  // namespace

TEST(GameBinary, EachLaunchDrawsAFreshSeedUnlessGivenOneAndTheTraceOpensWithIt) {
    const long long first = startingSeed(""), second = startingSeed("");
    // Both are checked against the -1 of a failed run: one failure beside one good seed would
    // still pass the comparison for difference.
    EXPECT_GE(first, 0);
    EXPECT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(startingSeed("--seed 42"), 42);
}
