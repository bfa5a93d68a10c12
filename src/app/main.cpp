// noodle-kitchen: the game. See --help for the flags that tests, tools and designers use.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    const auto parsed = noodle::parseGameOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(noodle::gameUsage().c_str(), stdout);
        return 0;
    }
    if (parsed.version) {
        std::puts("noodle-kitchen " NOODLE_VERSION);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "noodle-kitchen: %s\n%s", parsed.error.c_str(), noodle::gameUsage().c_str());
        return 2;
    }
    return noodle::runGame(*parsed.options);
}
