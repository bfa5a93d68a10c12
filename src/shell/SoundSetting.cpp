/*
 * Writes the sound choices to the preference store and applies them to the running game.
 */
#include "shell/SoundSetting.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "shell/BgSoundController.h"

namespace noodle {

void muteSound(nk::World& world) {
    world.prefs().setInt(kSoundKey, 1);
    world.prefs().save();
    applySoundSetting(world);
}

void applySoundSetting(nk::World& world) {
    // A stored 0 leaves the listener volume as it is, so this call can silence the game but not
    // unmute it.
    if (world.prefs().getInt(kSoundKey) != 0) world.audio().setListenerVolume(0);
}

bool musicOn(nk::World& world) { return world.prefs().getInt(kMusicKey, 1) != 0; }

void setMusicOn(nk::World& world, bool on) {
    world.prefs().setInt(kMusicKey, on ? 1 : 0);
    if (BgSoundController* holder = BgSoundController::Instance()) holder->followMusicSetting();
}

}  // namespace noodle
