/*
 * Settles which language the game speaks and stores a grown-up's choice. The start and the later
 * choice both go through speak, which accepts only codes in kLanguages and reports whether the
 * words were switched, so a caller can try the next candidate or leave the store alone.
 */
#include "shell/LanguageSetting.h"

#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/text/Words.h"

namespace noodle {

namespace {

bool speak(nk::World& world, const std::string& code) {
    if (!languageNamed(code)) return false;
    std::string error;
    if (world.words().choose(code, error)) {
        if (code != nk::Words::kEnglish) world.log(nk::LogLevel::Info, "Language: " + code);
        return true;
    }
    world.log(nk::LogLevel::Warning, "Language: cannot speak '" + code + "' (" + error + ")");
    return false;
}

}  // namespace

const Language* languageNamed(const std::string& code) {
    for (const Language& language : kLanguages)
        if (code == language.code) return &language;
    return nullptr;
}

void startLanguage(nk::World& world, const std::optional<std::string>& flag, const nk::EnvironmentReader& getenv) {
    // A pinned language outranks the flag, and a code not in kLanguages is passed over; both go on
    // to the store.
    if (flag && languageNamed(*flag) && !world.prefs().pinned(kLanguageKey)) {
        chooseLanguage(world, *flag);
        return;
    }
    const std::string kept = world.prefs().getString(kLanguageKey);
    if (!kept.empty()) {
        if (speak(world, kept)) return;
        world.log(nk::LogLevel::Warning, "Language: the store's '" + kept + "' is not one the game speaks");
    }
    // What is spoken from here on is not stored, so the next start asks the environment again.
    for (const std::string& asked : nk::languagesAskedFor(getenv))
        if (speak(world, asked)) return;
    speak(world, nk::Words::kEnglish);
}

void chooseLanguage(nk::World& world, const std::string& code) {
    // speak runs before the store is written, so a language that could not be switched to is not
    // kept.
    if (world.prefs().pinned(kLanguageKey) || !speak(world, code)) return;
    world.prefs().setString(kLanguageKey, code);
}

}  // namespace noodle
