// BgSoundController: keeps the background music playing from scene to scene. The music's object
// ("bgsound" in the main menu's scene) survives every later scene load; when the menu is entered
// again, its new copy of the holder removes itself, music and all, before it makes a sound, so the
// first holder plays on without restarting or doubling. With the music switched off ("MusicOn" 0)
// the holder keeps quiet, even when something else starts its source.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace noodle {

class BgSoundController : public nk::Component {
public:
    // The surviving music holder; empty before the first one was created.
    static BgSoundController* Instance() { return instance.get(); }

    void Awake() override;
    // The music starts once the scene has started, after the menu has applied the sound setting.
    void Start() override;

    // Plays on (or starts) while the music is on; stops, and stays silent, while it is off.
    void followMusicSetting();

private:
    static nk::RunStatic<nk::Ref<BgSoundController>> instance;
    float sceneVolume_ = 1;  // the music's volume as the scene gives it
    bool silenced_ = false;  // the music was switched off since it last played
};

}  // namespace noodle
