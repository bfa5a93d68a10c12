// The settings files a family or a school writes: `noodle-kitchen/settings.conf` in each folder of
// $XDG_CONFIG_DIRS (the system's: /etc/xdg without it) and in $XDG_CONFIG_HOME (the user's:
// ~/.config without it). Lines of `name = value`, "#" starts a comment:
//   sound, music, fullscreen, kiosk = on or off;  language = en, fr, ...;  play-by = drag, taps,
//   keys or switch;  locked = true or false (the system's files only).
// They give the starting values of a child's settings: a value the store holds already (the
// child's own choice) stays. `locked = true` in a system file fixes the values the system's files
// give instead, at every start, against the user's file, the command line and the grown-ups' panel.
// A bad line is named (file, line) and skipped; the game plays on.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/text/LocaleEnvironment.h"

namespace nk {
class World;
}

namespace noodle {

struct Settings {
    std::optional<bool> sound, music, fullScreen, kiosk;
    std::optional<std::string> language, playBy;
    bool locked = false;
};

// Reads one file's text over `into` (a later line wins); each bad line adds "FILE:LINE: why".
void readSettings(const std::string& text, const std::string& file, bool systemFile, Settings& into,
                  std::vector<std::string>& problems);

struct SettingsFiles {
    std::vector<std::string> system;  // the most important first, as $XDG_CONFIG_DIRS lists them
    std::string user;                 // empty: no home to find it in
};
SettingsFiles settingsFilesFor(const nk::EnvironmentReader& getenv);

// Reads the files that exist into the store, pinning the locked values; returns whether the
// files make the run a kiosk (with the command line's `kiosk` unless a lock says otherwise).
bool applySettingsFiles(nk::World& world, const SettingsFiles& files, bool kiosk, std::vector<std::string>& problems);

}  // namespace noodle
