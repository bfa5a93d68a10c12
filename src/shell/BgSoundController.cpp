#include "shell/BgSoundController.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "shell/SoundSetting.h"

namespace noodle {

nk::RunStatic<nk::Ref<BgSoundController>> BgSoundController::instance;

void BgSoundController::Awake() {
    if (instance && instance.get() != this) {
        // Not even a frame of a second tune.
        if (auto* music = object().getComponent<nk::AudioSource>()) {
            music->Stop();
            music->setEnabled(false);
        }
        world().destroy(&object());
        return;
    }
    instance = this;
    world().dontDestroyOnLoad(&object());
    if (auto* music = object().getComponent<nk::AudioSource>()) sceneVolume_ = music->volume;
}

void BgSoundController::Start() { followMusicSetting(); }

void BgSoundController::followMusicSetting() {
    auto* music = object().getComponent<nk::AudioSource>();
    if (!music) return;
    if (!musicOn(world())) {
        // Silent too when something else starts the source while the music is off.
        music->volume = 0;
        music->Stop();
        silenced_ = true;
        return;
    }
    music->volume = sceneVolume_;
    // A voice started while silenced keeps its silence: start the tune over, heard.
    if (silenced_ || !music->isPlaying()) music->Play();
    silenced_ = false;
}

}  // namespace noodle
