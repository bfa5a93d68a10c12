#include "shell/BgSoundController.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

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
}

void BgSoundController::Start() {
    if (auto* music = object().getComponent<nk::AudioSource>(); music && !music->isPlaying()) music->Play();
}

}  // namespace noodle
