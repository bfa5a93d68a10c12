// Every input the fuzzers kept (their corpus) and every crash they found is replayed here with the
// normal compiler, no fuzzer needed: each runs in a child process, so a crash names its file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

using Target = int (*)(const uint8_t*, size_t);

std::vector<fs::path> inputsIn(const std::vector<std::string>& folders) {
    std::vector<fs::path> inputs;
    for (const auto& folder : folders)
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.is_regular_file() && entry.path().filename() != ".gitkeep") inputs.push_back(entry.path());
    return inputs;
}

// The exit status of the target run on the file in a child process; -1 for a crash or an abort.
int replay(Target target, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const pid_t child = fork();
    if (child == 0) _exit(target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    int raw = 0;
    waitpid(child, &raw, 0);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

void replayAll(Target target, const std::string& name, std::vector<std::string> extraSeeds = {}) {
    extraSeeds.push_back(std::string(NOODLE_FUZZ_DIR) + "/corpus/" + name);
    extraSeeds.push_back(std::string(NOODLE_FUZZ_DIR) + "/crashes/" + name);
    const auto inputs = inputsIn(extraSeeds);
    EXPECT_FALSE(inputs.empty());
    for (const auto& file : inputs) EXPECT_EQ(replay(target, file), 0) << file;
}

}  // namespace

TEST(FuzzCorpus, TheSceneLoaderTakesEveryKeptInputAndEveryCrashFound) {
    replayAll(noodle_fuzz::sceneLoader, "sceneLoader", {std::string(NOODLE_ASSETS_DIR) + "/scenes"});
}

TEST(FuzzCorpus, TheStoreTakesEveryKeptInputAndEveryCrashFoundAndReadsBackWhatItSaved) {
    replayAll(noodle_fuzz::prefStore, "prefStore");
}
