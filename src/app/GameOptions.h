// GameOptions: the command line of the game binary.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "interaction/PlayBy.h"
#include "platform/backend/RunLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Vec.h"

namespace noodle {

struct GameOptions {
    bool headless = false;
    std::optional<double> seconds;
    bool autoplay = false;
    std::optional<int> dishes;
    std::optional<uint64_t> seed;  // unset: a fresh one from the system, written to the trace
    std::optional<std::string> dataDir;
    std::string logFile;
    nk::LogLevel logLevel = nk::LogLevel::Warning;  // the lowest level shown on standard error
    std::vector<nk::Screenshot> screenshots;
    nk::Vec2 size{1280, 720};
    std::optional<std::string> assetsDir;
    std::string traceFile;
    bool printPrefs = false;
    std::optional<std::string> scene;  // designer: start in this scene instead of the boot scene
    double adsLatency = 1.0;           // seconds a simulated ad takes to load
    double adsFill = 1.0;              // share of simulated ad loads that succeed
    // Grown-up settings for the window.
    std::optional<bool> fullScreen;  // --fullscreen / --windowed; unset: as last left with F11
    bool mute = false;               // turn the game's sound off, kept in the store
    std::optional<std::string> language;  // the game's words in this language ("fr"), kept
    std::optional<PlayBy> playBy;         // how the child moves things, kept
    bool kiosk = false;              // full screen; closing and quit keys ignored
    bool hideCursor = false;         // touch screens: no mouse arrow over the game
    bool titleWindowed = false;      // the balloon title may leave full screen for a window
    std::optional<int> monkey;         // random gestures to send, headless, checking the game's rules
    std::optional<std::string> record;  // write what the run takes in here
    std::optional<std::string> replay;  // play this recording back
};

struct ParseResult {
    std::optional<GameOptions> options;  // empty: bad arguments (error says why) or --help
    std::string error;
    bool help = false;
    bool version = false;
};

// One option of the command line. The parser, --help and the man page are all made from the one table
// of these, so they cannot drift apart.
struct OptionRow {
    enum class Group { GrownUp, Other, Tools };
    const char* names;  // as the parser takes them: "--seconds", "-h,--help"
    const char* value;  // what follows it, as --help shows it ("S"); null for a flag
    Group group;
    const char* text;  // what it does, in sentences
    // Takes the option's value ("" for a flag) into the options; false when the value is refused,
    // with `refusal` as the message. Null for --help and --version, which end the parse.
    bool (*apply)(GameOptions&, const std::string& value);
    const char* refusal;
};

std::span<const OptionRow> gameOptionRows();
const char* optionGroupTitle(OptionRow::Group group);

ParseResult parseGameOptions(const std::vector<std::string>& args);
std::string gameUsage();

}  // namespace noodle
