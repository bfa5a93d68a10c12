/*
 * Keeps the way to play and the switch's pace in the preference store. Reads check the stored
 * value against the known ones and fall back to the default when none matches. Nothing is cached
 * here, so each call asks the store again.
 */
#include "interaction/PlayBy.h"

#include <algorithm>
#include <iterator>

#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace noodle {

const char* playByName(PlayBy way) {
    switch (way) {
        case PlayBy::taps: return "taps";
        case PlayBy::keys: return "keys";
        case PlayBy::switchKey: return "switch";
        case PlayBy::drag: break;
    }
    return "drag";
}

std::optional<PlayBy> playByNamed(const std::string& name) {
    for (PlayBy way : kPlayWays)
        if (name == playByName(way)) return way;
    return std::nullopt;
}

PlayBy playBy(nk::World& world) {
    return playByNamed(world.prefs().getString(kPlayByKey)).value_or(PlayBy::drag);
}

void choosePlayBy(nk::World& world, PlayBy way) {
    // A pinned way stays as it is: the new one is neither stored nor logged.
    if (world.prefs().pinned(kPlayByKey)) return;
    world.prefs().setString(kPlayByKey, playByName(way));
    world.log(std::string("PlayBy: ") + playByName(way));
}

int switchPace(nk::World& world) {
    const int kept = world.prefs().getInt(kSwitchPaceKey, kDefaultSwitchPace);
    // A pace the store holds but the panel does not offer (edited by hand) is the usual one.
    return std::find(std::begin(kSwitchPaces), std::end(kSwitchPaces), kept) == std::end(kSwitchPaces)
               ? kDefaultSwitchPace
               : kept;
}

double switchPaceSeconds(nk::World& world) { return switchPace(world) / 10.0; }

void chooseSwitchPace(nk::World& world, int tenths) { world.prefs().setInt(kSwitchPaceKey, tenths); }

}  // namespace noodle
