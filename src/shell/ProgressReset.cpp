/*
 * Empties the store but carries the grown-ups' settings across. The listed keys are copied to
 * memory, everything is deleted, and the copies are written back before the save. A key in neither
 * list is lost, so a new setting that should survive must join the list for its type, numbers or
 * texts.
 */
#include "shell/ProgressReset.h"

#include <map>
#include <string>

#include "platform/backend/FullScreenChoice.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "interaction/BiggerTargets.h"
#include "interaction/PlayBy.h"
#include "shell/LanguageSetting.h"
#include "shell/SoundSetting.h"

namespace noodle {

namespace {
// Everything else in the store is progress: the coins, an opened item's key, the counters beside it.
const char* const kKeptKeys[] = {kSoundKey, kMusicKey, nk::kFullScreenKey, "RateUsPanel", kSwitchPaceKey, kTargetScaleKey};
const char* const kKeptTexts[] = {kLanguageKey, kPlayByKey};
}  // namespace

void resetProgress(nk::World& world) {
    nk::PrefStore& prefs = world.prefs();
    std::map<std::string, int> kept;
    std::map<std::string, std::string> keptTexts;
    // Only keys that are present are copied, so a setting nobody has chosen stays absent and is
    // not written back as a value.
    for (const char* key : kKeptKeys)
        if (prefs.values().count(key)) kept[key] = prefs.getInt(key);
    for (const char* key : kKeptTexts)
        if (prefs.texts().count(key)) keptTexts[key] = prefs.getString(key);
    prefs.deleteAll();
    for (const auto& [key, value] : kept) prefs.setInt(key, value);
    for (const auto& [key, text] : keptTexts) prefs.setString(key, text);
    prefs.save();
    world.log("GrownUps: progress reset");
}

}  // namespace noodle
