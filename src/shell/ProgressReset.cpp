#include "shell/ProgressReset.h"

#include <map>
#include <string>

#include "platform/backend/FullScreenChoice.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "shell/SoundSetting.h"

namespace noodle {

namespace {
// Everything else in the store is progress: the coins, an opened item's key, the counters beside it.
const char* const kKeptKeys[] = {kSoundKey, kMusicKey, nk::kFullScreenKey, "RateUsPanel"};
}  // namespace

void resetProgress(nk::World& world) {
    nk::PrefStore& prefs = world.prefs();
    std::map<std::string, int> kept;
    for (const char* key : kKeptKeys)
        if (prefs.hasKey(key)) kept[key] = prefs.getInt(key);
    prefs.deleteAll();
    for (const auto& [key, value] : kept) prefs.setInt(key, value);
    prefs.save();
    world.log("GrownUps: progress reset");
}

}  // namespace noodle
