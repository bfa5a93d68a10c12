// AudioSource: plays a clip on its object, looping or once, and fire-and-forget one-shots. Every
// source is heard through the global listener volume (0 mutes music and effects alike).
#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace nk {

class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;

    void Play();
    void Stop();
    bool isPlaying() const;
    void PlayOneShot(AudioClip oneShot, float volumeScale = 1.0f);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void describe(Describe<AudioSource>& d) {
        d.field("clip", &AudioSource::clip);
        d.field("loop", &AudioSource::loop);
        d.field("playOnAwake", &AudioSource::playOnAwake);
        d.field("volume", &AudioSource::volume);
    }

private:
    // The audio system's voice of the current Play. A copy of the source (an instantiated template)
    // starts silent, so it never stops the original's sound.
    struct CurrentVoice {
        int id = -1;
        CurrentVoice() = default;
        CurrentVoice(const CurrentVoice&) {}
        CurrentVoice& operator=(const CurrentVoice&) = delete;
    };
    CurrentVoice voice_;
};

}  // namespace nk
