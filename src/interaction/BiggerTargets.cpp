#include "interaction/BiggerTargets.h"

#include <algorithm>
#include <iterator>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PrefStore.h"

namespace noodle {

int targetScale(nk::World& world) {
    const int kept = world.prefs().getInt(kTargetScaleKey, 100);
    // A scale the panel does not offer (a store edited by hand) is the usual size.
    return std::find(std::begin(kTargetScales), std::end(kTargetScales), kept) == std::end(kTargetScales) ? 100 : kept;
}

void applyTargetScale(nk::World& world) { world.physics().setTargetScale(float(targetScale(world)) / 100); }

void chooseTargetScale(nk::World& world, int percent) {
    world.prefs().setInt(kTargetScaleKey, percent);
    applyTargetScale(world);
}

}  // namespace noodle
