/*
 * Turns settings files into starting values in the preference store and a yes or no for kiosk
 * mode. settingsFilesFor works out the paths from the environment, and applySettingsFiles reads
 * them through readSettings into two Settings, one merged from all the system files and one for
 * the user's. Optional fields keep "not mentioned" apart from "off", and the merging, the choice
 * between system and user, and the store writes all rest on that. Problems are collected as text
 * for the caller and never stop the reading.
 */
#include "app/SettingsFiles.h"

#include <fstream>
#include <sstream>

#include "interaction/PlayBy.h"
#include "platform/backend/FullScreenChoice.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "shell/LanguageSetting.h"
#include "shell/SoundSetting.h"

namespace noodle {

namespace {

constexpr const char* kSettingsFile = "/noodle-kitchen/settings.conf";

// "\r" counts as blank, so a file with Windows line ends reads the same. Text of blanks alone
// gives "".
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Matches exact lower-case words only: "On" or "1" gives nullopt, which the caller reports as a
// bad line.
std::optional<bool> onOrOff(const std::string& v) {
    if (v == "on" || v == "true" || v == "yes") return true;
    if (v == "off" || v == "false" || v == "no") return false;
    return std::nullopt;
}

// The folders of a colon-separated list that are absolute, as the XDG rules ask.
std::vector<std::string> absoluteFolders(const char* list) {
    std::vector<std::string> out;
    std::stringstream in(list ? list : "");
    for (std::string dir; std::getline(in, dir, ':');)
        if (!dir.empty() && dir.front() == '/') out.push_back(dir);
    return out;
}

// nullopt means the file could not be opened, which callers pass over silently; an empty file
// gives "" instead.
std::optional<std::string> fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value a setting starts with: the user's over the system's, unless the system's is locked.
template <class T>
const std::optional<T>& starting(const std::optional<T>& system, const std::optional<T>& user, bool locked) {
    // Reads as (locked && system) ? system : (user ? user : system). With system off and user on,
    // the result is on when unlocked and off when locked. It returns a reference to one of its
    // arguments, so both must outlive the result.
    return locked && system ? system : user ? user : system;
}

}  // namespace

// Touches only the fields the text names, so calling it again with the same `into` lays one file
// over another.
void readSettings(const std::string& text, const std::string& file, bool systemFile, Settings& into,
                  std::vector<std::string>& problems) {
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        auto bad = [&](const std::string& why) {
            problems.push_back(file + ":" + std::to_string(number) + ": " + why + "; the line is skipped");
        };
        // The comment goes before the trimming: "music = off # at night" becomes "music = off". A
        // value can therefore never contain "#".
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            bad("expected name = value");
            continue;
        }
        // Only the first "=" splits the line, so any later one stays in the value.
        const std::string name = trimmed(line.substr(0, equals)), value = trimmed(line.substr(equals + 1));
        std::optional<bool>* flag = name == "sound"        ? &into.sound
                                    : name == "music"      ? &into.music
                                    : name == "fullscreen" ? &into.fullScreen
                                    : name == "kiosk"      ? &into.kiosk
                                                           : nullptr;
        if (flag) {
            // A bad value leaves the field as an earlier line or file set it.
            if (const auto on = onOrOff(value)) *flag = on;
            else bad(name + " is on or off, not '" + value + "'");
        } else if (name == "language") {
            if (languageNamed(value)) into.language = value;
            else bad("language is one of en, fr, es, de, pt, ru, not '" + value + "'");
        } else if (name == "play-by") {
            if (playByNamed(value)) into.playBy = value;
            else bad("play-by is drag, taps, keys or switch, not '" + value + "'");
        } else if (name == "locked") {
            // A later "locked = false" undoes an earlier true, so the most important system file
            // that mentions it decides.
            const auto on = onOrOff(value);
            if (!systemFile) bad("locked belongs in the system's settings file");
            else if (!on) bad("locked is true or false, not '" + value + "'");
            else into.locked = *on;
        } else {
            bad("no setting '" + name + "'");
        }
    }
}

SettingsFiles settingsFilesFor(const nk::EnvironmentReader& getenv) {
    SettingsFiles files;
    const char* dirs = getenv("XDG_CONFIG_DIRS");
    // An unset or empty variable falls back to /etc/xdg, but a list holding only relative folders
    // gives no system files.
    for (const std::string& dir : absoluteFolders(dirs && *dirs ? dirs : "/etc/xdg"))
        files.system.push_back(dir + kSettingsFile);
    const auto home = absoluteFolders(getenv("XDG_CONFIG_HOME"));
    if (!home.empty()) files.user = home.front() + kSettingsFile;
    else if (const auto user = absoluteFolders(getenv("HOME")); !user.empty()) files.user = user.front() + "/.config" + kSettingsFile;
    return files;
}

bool applySettingsFiles(nk::World& world, const SettingsFiles& files, bool kiosk, std::vector<std::string>& problems) {
    Settings system, user;
    // The least important folder first, so the most important one's lines win.
    for (auto it = files.system.rbegin(); it != files.system.rend(); ++it)
        if (const auto text = fileText(*it)) readSettings(*text, *it, true, system, problems);
    if (!files.user.empty())
        if (const auto text = fileText(files.user)) readSettings(*text, files.user, false, user, problems);

    nk::PrefStore& store = world.prefs();
    // One lock covers the merged system values, whichever file set it. Settings the system files
    // leave out still follow the user's file.
    const bool locked = system.locked;
    // Into the store where it holds nothing yet; a locked value always, and pinned there.
    auto start = [&](const char* key, const auto& systemValue, const auto& userValue, auto write) {
        const auto& value = starting(systemValue, userValue, locked);
        if (!value) return;
        if (locked && systemValue) {
            write(*value);
            store.pin(key);
        } else if (!store.hasKey(key)) {
            write(*value);
        }
    };
    // Sound is stored inverted, 0 for on, while music and full screen store 1 for on.
    start(kSoundKey, system.sound, user.sound, [&](bool on) { store.setInt(kSoundKey, on ? 0 : 1); });
    start(kMusicKey, system.music, user.music, [&](bool on) { store.setInt(kMusicKey, on ? 1 : 0); });
    start(nk::kFullScreenKey, system.fullScreen, user.fullScreen,
          [&](bool on) { store.setInt(nk::kFullScreenKey, on ? 1 : 0); });
    start(kLanguageKey, system.language, user.language, [&](const std::string& code) { store.setString(kLanguageKey, code); });
    start(kPlayByKey, system.playBy, user.playBy, [&](const std::string& way) { store.setString(kPlayByKey, way); });
    // A locked kiosk value wins even when it is off and the command line asks for one. Without it,
    // "off" in the user's file beats the system's "on" but cannot cancel the command line.
    if (locked && system.kiosk) return *system.kiosk;
    return kiosk || starting(system.kiosk, user.kiosk, false).value_or(false);
}

}  // namespace noodle
