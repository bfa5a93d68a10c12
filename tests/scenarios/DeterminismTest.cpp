// The same seed plays the same game: a headless autoplay run's trace (scenes, log lines, coins, ads,
// each with its game time) matches the one stored beside this test, line for line. A change of
// timing or order shows as the first line that differs. After a change that is meant, store the new
// trace: NOODLE_UPDATE_GOLDEN=1 build/debug/tests/noodle-tests --gtest_filter='Determinism.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/HeadlessWorld.h"

namespace {

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Determinism, ASeededAutoplayRunWritesTheStoredTrace) {
    testing_support::TempDir data;
    const std::string trace = data.path() + "/trace.jsonl";
    const std::string golden = std::string(NOODLE_GOLDEN_DIR) + "/autoplay-seed7.jsonl";
    const std::string command = std::string("'") + NOODLE_GAME_BINARY + "' --headless --autoplay --seed 7 --seconds 300" +
                                " --data-dir '" + data.path() + "/store' --log /dev/null --trace '" + trace + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    if (std::getenv("NOODLE_UPDATE_GOLDEN")) {
        std::filesystem::copy_file(trace, golden, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "stored a new trace in " << golden;
    }
    const std::vector<std::string> got = linesOf(trace), want = linesOf(golden);
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i)
        ASSERT_EQ(got[i], want[i]) << "first difference at line " << i + 1 << " of " << golden;
    EXPECT_EQ(got.size(), want.size()) << "the traces differ in length after line " << std::min(got.size(), want.size());
}

}  // namespace
