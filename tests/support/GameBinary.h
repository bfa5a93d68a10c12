// Runs the game binary through the shell, as a person or a tool starts it, and keeps what it said.
#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testing_support {

struct GameRun {
    int status = -1;     // the exit status; -1 when the game did not exit (a signal: a crash or abort)
    std::string output;  // standard output and standard error
};

// `env` goes before the binary on the command line: "HOME=/tmp/x".
inline GameRun runGameBinary(const std::string& args, const std::string& env = "") {
    const std::string command = env + " '" + NOODLE_GAME_BINARY + "' " + args + " 2>&1";
    GameRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), int(buffer.size()), pipe)) r.output += buffer.data();
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

}  // namespace testing_support
