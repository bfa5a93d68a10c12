// The system's requests to end the game (a closed terminal, a shutdown, Ctrl+C) write what was earned
// and end with status 0, whatever the game was doing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/HeadlessWorld.h"

using testing_support::TempDir;

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The coin total the trace last showed, and whether the store was written after it.
struct TraceEnd {
    int coins = 0;
    bool savedAfter = false;
};

TraceEnd traceEnd(const std::string& trace) {
    TraceEnd end;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded()) continue;  // the last line may be cut short by the reader
        if (event["event"] == "coins_changed") {
            end.coins = event["total"].get<int>();
            end.savedAfter = false;
        }
        if (event["event"] == "prefs_saved") end.savedAfter = true;
    }
    return end;
}

}  // namespace

TEST(EndSignals, HangUpTerminateAndInterruptWriteTheStoreAndEndWithStatusZeroInEveryHeadlessMode) {
    const char* modes[] = {"--monkey", "--autoplay"};
    for (const int signal : {SIGHUP, SIGTERM, SIGINT})
        for (const char* mode : modes) {
            SCOPED_TRACE(std::string(sigabbrev_np(signal)) + " " + mode);
            TempDir dir;
            const std::string data = dir.path() + "/data", trace = dir.path() + "/t.jsonl", log = dir.path() + "/l";
            const pid_t game = fork();
            if (game == 0) {
                const bool monkey = std::string(mode) == "--monkey";
                if (!std::freopen("/dev/null", "w", stdout)) _exit(127);  // its report
                execl(NOODLE_GAME_BINARY, NOODLE_GAME_BINARY, "--headless", mode, monkey ? "1000000" : "--dishes",
                      monkey ? "--mute" : "1000", "--seconds", "86400", "--data-dir", data.c_str(), "--trace",
                      trace.c_str(), "--log", log.c_str(), static_cast<char*>(nullptr));
                _exit(127);
            }
            // Once it has earned coins (autoplay does within a second), and in the middle of play.
            for (int i = 0; i < 300 && readText(trace).find("coins_changed") == std::string::npos; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            kill(game, signal);
            int raw = 0;
            waitpid(game, &raw, 0);
            ASSERT_TRUE(WIFEXITED(raw)) << "ended by the signal itself";
            EXPECT_EQ(WEXITSTATUS(raw), 0);
            const TraceEnd end = traceEnd(trace);
            if (std::string(mode) == "--autoplay") {
                EXPECT_GT(end.coins, 0);
            }
            EXPECT_TRUE(end.savedAfter);
            const auto store = nlohmann::json::parse(readText(data + "/prefs.json"));
            EXPECT_EQ(store.value("TotalScore", 0), end.coins);
            EXPECT_NE(readText(log).find(std::string("Run: asked to end (") + sigabbrev_np(signal) + ")"),
                      std::string::npos);
        }
}
