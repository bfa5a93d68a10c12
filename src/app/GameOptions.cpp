/*
 * Turns the command line into a GameOptions value, or into an error text, a help request or a
 * version request. One table drives it: a row holds an option's names, its help text, a function
 * that checks and stores the value, and the message for when that function refuses.
 * parseGameOptions hands the rows to CLI11, which runs those functions as the options are read,
 * and afterwards checks the combinations no single row can judge. gameUsage prints the same rows,
 * so a new row is both parsed and listed. Refusals and early stops leave the parse as exceptions
 * and are turned into a ParseResult there.
 */
#include "app/GameOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <climits>
#include <cmath>

#include "shell/LanguageSetting.h"

namespace noodle {

namespace {

// Command-line numbers are plain and finite: no spaces, no "inf" or "nan", nothing that overflows,
// and each within the range it is read for, so a run always ends and nothing wraps round.
constexpr double kMostSeconds = 86400;  // a day of game time
// Small enough that the cast to int in --dishes loses nothing.
constexpr long long kMostDishes = 10000;

// The whole text must be used up, so "30s" is refused for its leftover "s", and empty text fails
// in from_chars. The isfinite test is needed because from_chars does read "inf" and "nan". A
// number out of range has already been written to out when this returns false; that does no harm,
// as a refused parse returns no options.
bool toDouble(const std::string& s, double& out, double least, double most) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(out) && out >= least && out <= most;
}

// Takes decimal digits with an optional minus sign. A number too big for long long comes back as
// an error code rather than wrapped, so the range test only sees true values.
bool toInt(const std::string& s, long long& out, long long least, long long most) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size() && out >= least && out <= most;
}

// A folder or file name: anything but nothing.
bool toName(const std::string& v, std::string& out) {
    out = v;
    return !v.empty();
}

// Leaves the field as it was on an empty value, where the overload above writes first and then
// refuses.
bool toName(const std::string& v, std::optional<std::string>& out) {
    if (v.empty()) return false;
    out = v;
    return true;
}

// A flag's setting: always taken.
template <class T, class U>
bool set(T& field, U value) {
    // The constant true lets a row return this call as its verdict, or put it behind a check with
    // &&.
    field = value;
    return true;
}

using G = OptionRow::Group;
using O = GameOptions;
using V = const std::string&;

// A row is names, value name, group, help text, apply and refusal. A null value name makes it a
// flag, and a null apply ends the parse, as --help and --version do. Rows of a group are listed in
// the order they stand here. Where two rows write one field, as --fullscreen and --windowed do,
// the later argument wins.
const OptionRow kRows[] = {
    {"--fullscreen", nullptr, G::GrownUp,
     "Full screen: the default, until F11 leaves it. F11 switches between full screen and a window, and the "
     "game remembers the choice.",
     [](O& o, V) { return set(o.fullScreen, true); }, ""},
    {"--windowed", nullptr, G::GrownUp, "In a window.", [](O& o, V) { return set(o.fullScreen, false); }, ""},
    {"--mute", nullptr, G::GrownUp,
     "Turns the game's sound off and keeps it off in later runs; the sound button in the menu turns it on "
     "again.",
     [](O& o, V) { return set(o.mute, true); }, ""},
    {"--language", "CODE", G::GrownUp,
     "The game's words in en, fr, es, de, pt or ru, kept for later runs as the grown-ups' panel keeps it. "
     "Without it, the last choice, else LANGUAGE, LC_ALL, LC_MESSAGES or LANG, else English.",
     [](O& o, V v) { return languageNamed(v) && set(o.language, v); },
     "--language needs one of en, fr, es, de, pt, ru, like --language fr"},
    {"--play-by", "WAY", G::GrownUp,
     "How the child moves things, kept for later runs: drag (the default); taps (a tap picks up, a tap puts "
     "down); keys (Tab or the arrows move a ring, Space or Enter chooses, Escape puts back); switch (the ring "
     "steps by itself, one key or a tap anywhere chooses).",
     [](O& o, V v) {
         // An unknown name gives an empty result, and && then skips the store.
         const auto way = playByNamed(v);
         return way && set(o.playBy, way);
     },
     "--play-by needs drag, taps, keys or switch, like --play-by taps"},
    {"--kiosk", nullptr, G::GrownUp,
     "Full screen; the close button, Alt+F4 and F11 do nothing. Hold Ctrl+Alt+Q for two seconds to leave.",
     [](O& o, V) { return set(o.kiosk, true); }, ""},
    {"--hide-cursor", nullptr, G::GrownUp, "No mouse arrow over the game, for touch screens.",
     [](O& o, V) { return set(o.hideCursor, true); }, ""},
    {"--title-windowed", nullptr, G::GrownUp,
     "Lets the title screen of the balloon game leave full screen for a window, as it does on a phone. Without "
     "it that screen keeps the window as it is. Not with --kiosk.",
     [](O& o, V) { return set(o.titleWindowed, true); }, ""},

    {"--data-dir", "DIR", G::Other, "The folder where progress is saved, in prefs.json.",
     [](O& o, V v) { return toName(v, o.dataDir); }, "--data-dir needs a folder"},
    {"--log", "FILE", G::Other, "Writes every diagnostic line to FILE (without it, warnings go to standard error).",
     [](O& o, V v) { return toName(v, o.logFile); }, "--log needs a file name"},
    {"--log-level", "LEVEL", G::Other,
     "The lowest level shown on standard error: debug, info, warning (the default) or error.",
     [](O& o, V v) {
         const auto level = nk::logLevelNamed(v);
         if (level) o.logLevel = *level;
         return level.has_value();
     },
     "--log-level needs debug, info, warning or error, like --log-level debug"},
    {"--version", nullptr, G::Other, "Prints the version and exits.", nullptr, ""},
    {"-h,--help", nullptr, G::Other, "Lists every option and exits.", nullptr, ""},

    {"--headless", nullptr, G::Tools, "No window or sound, a fixed 1/60 s step, as fast as the machine goes.",
     [](O& o, V) { return set(o.headless, true); }, ""},
    {"--seconds", "S", G::Tools, "Stops after S seconds of the run.",
     [](O& o, V v) {
         // Read into a local first, so the option is set only once the value has passed.
         double d = 0;
         if (!toDouble(v, d, 0, kMostSeconds)) return false;
         o.seconds = d;
         return true;
     },
     "--seconds needs a number of seconds from 0 to 86400, like --seconds 30"},
    {"--autoplay", nullptr, G::Tools, "Plays like a child would, finishing each step as it comes.",
     [](O& o, V) { return set(o.autoplay, true); }, ""},
    {"--dishes", "N", G::Tools, "With --autoplay: stops after N dishes served, a line for each.",
     [](O& o, V v) {
         long long n = 0;
         if (!toInt(v, n, 1, kMostDishes)) return false;
         o.dishes = int(n);
         return true;
     },
     "--dishes needs a whole number from 1 to 10000, like --dishes 2"},
    {"--seed", "N", G::Tools,
     "Seeds the random numbers (without it a fresh seed each run, written to the trace's run_started line, "
     "so the run can be repeated).",
     [](O& o, V v) {
         // Read as a signed number from 0 up, so the cast to unsigned never meets a negative; the
         // largest seed is therefore LLONG_MAX, not the top of uint64_t.
         long long n = 0;
         if (!toInt(v, n, 0, LLONG_MAX)) return false;
         o.seed = uint64_t(n);
         return true;
     },
     "--seed needs a whole number, like --seed 7"},
    {"--screenshot", "T:FILE", G::Tools, "Writes a PNG of the frame once the run has gone T seconds, counted as --seconds counts them (may be given more than once).",
     [](O& o, V v) {
         // Splits at the first colon, so the file name may hold others: "2.5:a:b.png" is 2.5
         // seconds and "a:b.png".
         const auto colon = v.find(':');
         double d = 0;
         // The missing colon must be tested first, since the later tests use its position. The
         // last test refuses an empty file name, as in "2.5:".
         if (colon == std::string::npos || !toDouble(v.substr(0, colon), d, 0, kMostSeconds) || colon + 1 == v.size())
             return false;
         // Appends where other options overwrite, which is what lets the option be repeated.
         o.screenshots.push_back({d, v.substr(colon + 1)});
         return true;
     },
     "--screenshot needs TIME:FILE with a time from 0 to 86400, like --screenshot 2.5:menu.png"},
    {"--size", "WxH", G::Tools, "The window or offscreen size in pixels (default 1280x720).",
     [](O& o, V v) {
         // Only a lower-case x separates the two. "800x600x2" is refused, because "600x2" is not a
         // whole number. Each side may be 64 to 8192.
         const auto x = v.find('x');
         long long w = 0, h = 0;
         if (x == std::string::npos || !toInt(v.substr(0, x), w, 64, 8192) || !toInt(v.substr(x + 1), h, 64, 8192))
             return false;
         o.size = {float(w), float(h)};
         return true;
     },
     "--size needs WIDTHxHEIGHT in pixels, like --size 1920x1080"},
    {"--assets", "DIR", G::Tools, "The assets folder.", [](O& o, V v) { return toName(v, o.assetsDir); },
     "--assets needs a folder"},
    {"--trace", "FILE", G::Tools, "Writes the engine's events to FILE, one JSON object per line (-: standard output).",
     [](O& o, V v) { return toName(v, o.traceFile); }, "--trace needs a file name"},
    {"--print-prefs", nullptr, G::Tools, "Prints the preference store of --data-dir and exits.",
     [](O& o, V) { return set(o.printPrefs, true); }, ""},
    {"--scene", "NAME", G::Tools, "Starts in this scene instead of the boot scene.",
     [](O& o, V v) { return toName(v, o.scene); }, "--scene needs a scene name"},
    {"--ads-latency", "S", G::Tools, "Seconds a house ad takes to load (default 1).",
     [](O& o, V v) { return toDouble(v, o.adsLatency, 0, 3600); },
     "--ads-latency needs seconds from 0 to 3600, like --ads-latency 0.5"},
    {"--ads-fill", "F", G::Tools, "The share of ad loads that succeed, 0 to 1 (default 1).",
     [](O& o, V v) { return toDouble(v, o.adsFill, 0, 1); }, "--ads-fill needs a share from 0 to 1, like --ads-fill 0.5"},
    {"--monkey", "N", G::Tools,
     "Headless: N random taps, drags and flicks across every scene, checking the game's rules; prints what it "
     "saw, and ends with status 1 on a broken rule.",
     [](O& o, V v) {
         long long n = 0;
         if (!toInt(v, n, 1, 1000000)) return false;
         o.monkey = int(n);
         // Implies --headless, so the caller need not give both.
         o.headless = true;
         return true;
     },
     "--monkey needs a whole number from 1 to 1000000, like --monkey 500"},
    {"--record", "FILE", G::Tools,
     "Writes everything the run takes in to FILE, frame by frame, for --replay (a monkey that breaks a rule "
     "writes one by itself).",
     [](O& o, V v) { return toName(v, o.record); }, "--record needs a file name"},
    {"--replay", "FILE", G::Tools,
     "Headless: plays a recording back frame for frame, checking the game's rules; status 2 when it no longer "
     "fits this build.",
     [](O& o, V v) {
         o.headless = true;
         return toName(v, o.replay);
     },
     "--replay needs a file name"},
};

// The long name of a row: "--help" of "-h,--help".
std::string longName(const OptionRow& row) {
    // With no comma, rfind returns npos, and npos + 1 wraps to 0, so the whole name is kept. For
    // "-h,--help" the comma is at 2 and the text from 3 on is returned.
    const std::string names = row.names;
    return names.substr(names.rfind(',') + 1);
}

// Text folded at `width` columns, each line after the first indented by `indent` spaces.
std::string folded(const std::string& text, size_t indent, size_t width) {
    // The first line is taken to start at column `indent` already, after whatever the caller has
    // printed. With indent 24 and width 100 a line holds 76 characters.
    std::string out, line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // A word too long for a line stays whole on a line of its own; the test for an empty line
        // keeps a blank one from being put before it.
        if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
            out += line + "\n" + std::string(indent, ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return out + line;
}

// Ends the parse at --help or --version, as soon as it is read.
struct Stop {
    // True for --help, false for --version.
    bool help;
};

}  // namespace

// A view of the static table, not a copy; it stays valid as long as the program runs.
std::span<const OptionRow> gameOptionRows() { return kRows; }

const char* optionGroupTitle(OptionRow::Group group) {
    switch (group) {
        case G::GrownUp: return "grown-up settings";
        case G::Other: return "other options";
        case G::Tools: return "for tests, tools and designers";
    }
    return "";
}

std::string gameUsage() {
    constexpr size_t kTextColumn = 24, kWidth = 100;
    std::string out = "usage: noodle-kitchen [options]\n"
                      "a value follows its option as the next argument or after '=' (--size 800x600, --size=800x600)\n";
    // A group left out of this list would have its rows parsed but never shown in the help.
    for (G group : {G::GrownUp, G::Other, G::Tools}) {
        out += std::string(optionGroupTitle(group)) + ":\n";
        for (const OptionRow& row : kRows) {
            if (row.group != group) continue;
            std::string head = "  " + longName(row) + (row.value ? std::string(" ") + row.value : "");
            // A head of up to 22 characters is padded to column 24, which leaves at least two
            // spaces: "  --size WxH" is 12 long and gets 12 more. A longer head keeps its line to
            // itself and the text starts on the next.
            head += head.size() + 2 <= kTextColumn ? std::string(kTextColumn - head.size(), ' ') : "\n" + std::string(kTextColumn, ' ');
            out += head + folded(row.text, kTextColumn, kWidth) + "\n";
        }
    }
    return out + folded("The menu's gear with a padlock holds the grown-up settings too, with the music and a reset of "
                        "the progress, behind a question for a grown-up. Progress (the coins, the opened plates, the "
                        "sound, music and full-screen settings) is saved in prefs.json in the --data-dir folder, by "
                        "default ~/.local/share/NoodleKitchen/NoodleKitchen/ "
                        "($XDG_DATA_HOME/NoodleKitchen/NoodleKitchen/ when XDG_DATA_HOME is set).",
                        0, kWidth) +
                 "\n";
}

// Options come back only when the whole line was accepted. Otherwise they are empty, and the
// result holds either an error text or the help or version mark.
ParseResult parseGameOptions(const std::vector<std::string>& args) {
    GameOptions o;
    auto fail = [](std::string e) { return ParseResult{std::nullopt, std::move(e)}; };
    CLI::App app;
    // Removes CLI11's built-in help option, which would otherwise clash with the table's own
    // -h,--help row.
    app.set_help_flag();
    // Unknown arguments are collected instead of thrown, so the check after the parse can name
    // them in the game's own words.
    app.allow_extras();
    for (const OptionRow& row : kRows) {
        // A flag takes no "=value": the parser would read "--mute=no" as turning the sound off.
        if (!row.value)
            for (const std::string& a : args)
                if (a.starts_with(longName(row) + "=")) return fail(longName(row) + " takes no value");
        // Holds references to o and to a row of the static table; both outlive the parser, which
        // is local to this function.
        CLI::callback_t take = [&o, &row](const CLI::results_t& values) {
            // Thrown as the option is read, so what comes first decides: "--help --size bad" shows
            // the help, while "--size bad --help" reports the size.
            if (!row.apply) throw Stop{longName(row) == "--help"};
            if (!row.apply(o, values.empty() ? std::string() : values.front())) throw row.refusal;
            return true;
        };
        // Zero or one value each time it is given, so a missing value reaches `take` and gets the
        // option's own message; each is taken as it is read, so the last of two choices counts.
        CLI::Option* option = app.add_option(row.names, take)->trigger_on_parse();
        // Takes at most one value each time, so a further word is not swallowed but ends up among
        // the unknown arguments.
        if (row.value) option->expected(0, 1)->allow_extra_args(false);
        else option->expected(0)->disable_flag_override();
    }
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 reads them from the back
    try {
        app.parse(reversed);
    } catch (const Stop& stop) {
        // Neither help nor version is an error, so the text stays empty and exactly one of the two
        // marks is set.
        return {std::nullopt, "", stop.help, !stop.help};
    } catch (const char* refusal) {
        return fail(refusal);
    } catch (const CLI::ParseError& e) {
        return fail(e.what());
    }
    // Stray words without dashes land here too, and only the first is named. A --help on the same
    // line has already returned above, so it wins over an unknown option.
    if (!app.remaining().empty()) return fail("unknown option '" + app.remaining().front() + "'");
    // These checks wait until everything is read, because the options may come in any order. An
    // accepted --dishes or --monkey is at least 1, so a plain truth test tells whether it was
    // given.
    if (o.dishes && !o.autoplay) return fail("--dishes goes with --autoplay");
    // Judges the final value: "--windowed --fullscreen --kiosk" passes, because the later choice
    // replaced the window.
    if (o.kiosk && o.fullScreen == false) return fail("--kiosk is always full screen; leave out --windowed");
    if (o.kiosk && o.titleWindowed) return fail("--kiosk is always full screen; leave out --title-windowed");
    if (o.monkey && o.autoplay) return fail("--monkey and --autoplay both play the game; choose one");
    if (o.replay && (o.monkey || o.autoplay || o.record))
        return fail("--replay plays a recording as it was; leave out --monkey, --autoplay and --record");
    // The empty error text goes with a filled-in set of options.
    return {o, ""};
}

}  // namespace noodle
