// The log keeps a child's terminal quiet: without a log file only lines at the console level or
// above reach standard error; a log file, the trace and the kept lines get every line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "support/HeadlessWorld.h"

namespace {

// The first line gives no level. The table below expects it only when the console level is Debug,
// so that is the level it gets by default.
void writeOneOfEach(nk::Log& log) {
    log.write("hit is::milk");
    log.write("Sound: no device", nk::LogLevel::Info);
    log.write("Text: no font", nk::LogLevel::Warning);
    log.write("cannot go on", nk::LogLevel::Error);
}

}  // namespace

TEST(Log, StandardErrorShowsOnlyLinesAtTheConsoleLevelOrAbove) {
    struct Case {
        nk::LogLevel console;
        std::string shown;
    };
    // Each row loses one more line than the row above: at Warning the first two lines are held
    // back, at Error the first three.
    const Case cases[] = {
        {nk::LogLevel::Debug, "hit is::milk\nSound: no device\nText: no font\ncannot go on\n"},
        {nk::LogLevel::Info, "Sound: no device\nText: no font\ncannot go on\n"},
        {nk::LogLevel::Warning, "Text: no font\ncannot go on\n"},
        {nk::LogLevel::Error, "cannot go on\n"},
    };
    for (const Case& c : cases) {
        nk::Log log;
        log.keepLines(true);
        log.setConsoleLevel(c.console);
        testing::internal::CaptureStderr();
        writeOneOfEach(log);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.shown);
        EXPECT_EQ(log.lines().size(), 4u);  // tests read every line whatever is shown
    }
}

TEST(Log, ALogFileGetsEveryLineAndStandardErrorNone) {
    testing_support::TempDir dir;
    // The log lives in an inner block so that it is destroyed, and its file closed, before the
    // file is read back.
    const std::string path = dir.path() + "/game.log";
    {
        nk::Log log;
        ASSERT_TRUE(log.open(path));
        testing::internal::CaptureStderr();
        writeOneOfEach(log);
        // Even the Error line stays off standard error once a file is open.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    std::stringstream file;
    file << std::ifstream(path).rdbuf();
    EXPECT_EQ(file.str(), "hit is::milk\nSound: no device\nText: no font\ncannot go on\n");
}

TEST(Log, LevelsAreNamedInLowerCase) {
    EXPECT_EQ(nk::logLevelNamed("debug"), nk::LogLevel::Debug);
    EXPECT_EQ(nk::logLevelNamed("warning"), nk::LogLevel::Warning);
    // An unknown name gives no level at all rather than a default one.
    EXPECT_EQ(nk::logLevelNamed("loud"), std::nullopt);
}

TEST(Log, OnlyTheLatestVerboseLineIsKeptAndItReachesNeitherTheFileNorStandardErrorNorTheTrace) {
    testing_support::TempDir dir;
    const std::string path = dir.path() + "/game.log";
    int traced = 0;
    {
        nk::Log log;
        log.keepLines(true);
        log.onLine([&](const std::string&) { ++traced; });
        ASSERT_TRUE(log.open(path));
        // Verbose lines stand on both sides of an ordinary one: the later replaces the earlier as
        // the last verbose line, while the kept lines, the trace and the file see just the
        // ordinary line.
        log.write("X1 :0.5", nk::LogLevel::Verbose);
        log.write("hit is::milk");
        log.write("X1 :0.6", nk::LogLevel::Verbose);
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"hit is::milk"}));
        EXPECT_EQ(log.lastVerboseLine(), "X1 :0.6");
    }
    // A second log without a file, set to the lowest level, shows that the level cannot bring
    // verbose lines to standard error.
    nk::Log console;
    console.setConsoleLevel(nk::LogLevel::Verbose);
    testing::internal::CaptureStderr();
    console.write("X1 :0.5", nk::LogLevel::Verbose);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::stringstream file;
    file << std::ifstream(path).rdbuf();
    EXPECT_EQ(file.str(), "hit is::milk\n");
    EXPECT_EQ(traced, 1);
}
