#include "app/GameOptions.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "shell/LanguageSetting.h"

namespace noodle {

const char* gameUsage() {
    return "usage: noodle-kitchen [options]\n"
           "  --headless            no window or sound, fixed 1/60 s step, as fast as the machine goes\n"
           "  --seconds S           stop after S seconds of the run\n"
           "  --autoplay            play like a child would, finishing each step as it comes\n"
           "  --dishes N            with --autoplay: stop after N dishes served, a line for each\n"
           "  --seed N              random numbers\n"
           "  --data-dir DIR        where the preference store lives\n"
           "  --log FILE            every diagnostic line to FILE (without it: warnings to standard error)\n"
           "  --log-level LEVEL     lowest level shown on standard error: debug, info, warning (default)\n"
           "                        or error\n"
           "  --screenshot T:FILE   a PNG of the frame at game time T (repeatable)\n"
           "  --size WxH            window or offscreen size in pixels (default 1280x720)\n"
           "  --assets DIR          the assets folder\n"
           "  --trace FILE          engine events, one JSON object per line\n"
           "  --print-prefs         print the preference store of --data-dir and exit\n"
           "  --scene NAME          start in this scene instead of the boot scene\n"
           "  --ads-latency S       seconds a house ad takes to load (default 1)\n"
           "  --ads-fill F          share of ad loads that succeed, 0 to 1 (default 1)\n"
           "  --monkey N            headless: N random taps, drags and flicks across every scene, checking\n"
           "                        the game's rules; prints what it saw, status 1 on a broken rule\n"
           "grown-up settings:\n"
           "  --fullscreen          full screen (the default until F11 leaves it; F11 is remembered)\n"
           "  --windowed            in a window\n"
           "  --mute                turn the game's sound off (remembered; the menu's sound button\n"
           "                        turns it on again)\n"
           "  --language CODE       speak this language for the run: en, fr, es, de, pt or ru (without\n"
           "                        it: the grown-ups' choice, else LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
           "  --kiosk               full screen; the close button, Alt+F4 and F11 do nothing; hold\n"
           "                        Ctrl+Alt+Q for two seconds to leave\n"
           "  --hide-cursor         no mouse arrow over the game (touch screens)\n"
           "  --title-windowed      the balloon game's title screen leaves full screen for a window, as\n"
           "                        it does on a phone (without it the screen stays as it is)\n"
           "  --version             print the version and exit\n"
           "the menu's gear with a padlock holds these settings too, with the music and a reset of\n"
           "the progress, behind a question for a grown-up\n"
           "progress (the coins, the opened plates, the sound, music and full-screen settings) is\n"
           "saved in prefs.json in the --data-dir folder, by default\n"
           "~/.local/share/NoodleKitchen/NoodleKitchen/\n"
           "($XDG_DATA_HOME/NoodleKitchen/NoodleKitchen/ when XDG_DATA_HOME is set)\n";
}

namespace {

// Command-line numbers are plain and finite: no spaces, no "inf" or "nan", nothing that overflows,
// and each within the range it is read for, so a run always ends and nothing wraps round.
constexpr double kMostSeconds = 86400;  // a day of game time
constexpr long long kMostDishes = 10000;

bool toDouble(const std::string& s, double& out, double least, double most) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(out) && out >= least && out <= most;
}

bool toInt(const std::string& s, long long& out, long long least, long long most) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size() && out >= least && out <= most;
}

}  // namespace

ParseResult parseGameOptions(const std::vector<std::string>& args) {
    GameOptions o;
    auto fail = [](std::string e) { return ParseResult{std::nullopt, std::move(e)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        double d = 0;
        long long n = 0;
        if (a == "--help" || a == "-h") return {std::nullopt, "", true};
        if (a == "--version") return {std::nullopt, "", false, true};
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--print-prefs") o.printPrefs = true;
        else if (a == "--fullscreen") o.fullScreen = true;
        else if (a == "--windowed") o.fullScreen = false;
        else if (a == "--mute") o.mute = true;
        else if (a == "--kiosk") o.kiosk = true;
        else if (a == "--hide-cursor") o.hideCursor = true;
        else if (a == "--title-windowed") o.titleWindowed = true;
        else if (a == "--seconds") {
            if (!value(v) || !toDouble(v, d, 0, kMostSeconds))
                return fail("--seconds needs a number of seconds from 0 to 86400, like --seconds 30");
            o.seconds = d;
        } else if (a == "--dishes") {
            if (!value(v) || !toInt(v, n, 1, kMostDishes))
                return fail("--dishes needs a whole number from 1 to 10000, like --dishes 2");
            o.dishes = int(n);
        } else if (a == "--seed") {
            if (!value(v) || !toInt(v, n, 0, LLONG_MAX)) return fail("--seed needs a whole number, like --seed 7");
            o.seed = uint64_t(n);
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--log") {
            if (!value(v) || v.empty()) return fail("--log needs a file name");
            o.logFile = v;
        } else if (a == "--log-level") {
            const auto level = value(v) ? nk::logLevelNamed(v) : std::nullopt;
            if (!level) return fail("--log-level needs debug, info, warning or error, like --log-level debug");
            o.logLevel = *level;
        } else if (a == "--trace") {
            if (!value(v) || v.empty()) return fail("--trace needs a file name");
            o.traceFile = v;
        } else if (a == "--assets") {
            if (!value(v) || v.empty()) return fail("--assets needs a folder");
            o.assetsDir = v;
        } else if (a == "--language") {
            if (!value(v) || !languageNamed(v))
                return fail("--language needs one of en, fr, es, de, pt, ru, like --language fr");
            o.language = v;
        } else if (a == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            o.scene = v;
        } else if (a == "--screenshot") {
            const auto colon = value(v) ? v.find(':') : std::string::npos;
            if (colon == std::string::npos || !toDouble(v.substr(0, colon), d, 0, kMostSeconds) ||
                colon + 1 == v.size())
                return fail("--screenshot needs TIME:FILE with a time from 0 to 86400, like --screenshot 2.5:menu.png");
            o.screenshots.push_back({d, v.substr(colon + 1)});
        } else if (a == "--size") {
            const auto x = value(v) ? v.find('x') : std::string::npos;
            long long w = 0, h = 0;
            if (x == std::string::npos || !toInt(v.substr(0, x), w, 64, 8192) || !toInt(v.substr(x + 1), h, 64, 8192))
                return fail("--size needs WIDTHxHEIGHT in pixels, like --size 1920x1080");
            o.size = {float(w), float(h)};
        } else if (a == "--ads-latency") {
            if (!value(v) || !toDouble(v, d, 0, 3600))
                return fail("--ads-latency needs seconds from 0 to 3600, like --ads-latency 0.5");
            o.adsLatency = d;
        } else if (a == "--ads-fill") {
            if (!value(v) || !toDouble(v, d, 0, 1))
                return fail("--ads-fill needs a share from 0 to 1, like --ads-fill 0.5");
            o.adsFill = d;
        } else if (a == "--monkey") {
            if (!value(v) || !toInt(v, n, 1, 1000000))
                return fail("--monkey needs a whole number from 1 to 1000000, like --monkey 500");
            o.monkey = int(n);
            o.headless = true;
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    if (o.dishes && !o.autoplay) return fail("--dishes goes with --autoplay");
    if (o.kiosk && o.fullScreen == false) return fail("--kiosk is always full screen; leave out --windowed");
    if (o.kiosk && o.titleWindowed) return fail("--kiosk is always full screen; leave out --title-windowed");
    if (o.monkey && o.autoplay) return fail("--monkey and --autoplay both play the game; choose one");
    return {o, ""};
}

}  // namespace noodle
