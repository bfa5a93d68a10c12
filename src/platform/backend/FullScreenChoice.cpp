/*
 * Changes the world and the store together, or neither when full screen is fixed or its key is
 * pinned.
 */
#include "platform/backend/FullScreenChoice.h"

#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace nk {

void chooseFullScreen(World& world, bool fullScreen) {
    if (world.fullScreenFixed() || world.prefs().pinned(kFullScreenKey)) return;
    world.setFullScreen(fullScreen);
    world.prefs().setInt(kFullScreenKey, fullScreen ? 1 : 0);
}

}  // namespace nk
