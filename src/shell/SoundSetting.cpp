#include "shell/SoundSetting.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace noodle {

void muteSound(nk::World& world) {
    world.prefs().setInt(kSoundKey, 1);
    world.prefs().save();
    applySoundSetting(world);
}

void applySoundSetting(nk::World& world) {
    if (world.prefs().getInt(kSoundKey) != 0) world.audio().setListenerVolume(0);
}

}  // namespace noodle
