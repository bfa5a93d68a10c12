// The game's languages and the grown-up's choice among them. The choice is kept in the store under
// "Language" as a catalogue's code ("fr"); without one the game speaks what the environment asks
// for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English. `--language CODE` chooses CODE as the
// panel would (remembered, like --mute).
#pragma once
#include <optional>
#include <string>

#include "platform/text/LocaleEnvironment.h"

namespace nk {
class World;
}

namespace noodle {

inline constexpr const char* kLanguageKey = "Language";

struct Language {
    const char* code;
    const char* name;  // in its own words, so a grown-up finds their own in any language
};

// Every language the game speaks, English first; each but English has a catalogue in po/.
inline constexpr Language kLanguages[] = {
    {"en", "English"}, {"fr", "Français"}, {"es", "Español"},
    {"de", "Deutsch"}, {"pt", "Português"}, {"ru", "Русский"},
};

const Language* languageNamed(const std::string& code);

// At the start of a run: the flag's language (kept), else the store's, else the environment's, else
// English.
void startLanguage(nk::World& world, const std::optional<std::string>& flag, const nk::EnvironmentReader& getenv);
// The grown-up's choice: spoken at once and kept.
void chooseLanguage(nk::World& world, const std::string& code);

}  // namespace noodle
