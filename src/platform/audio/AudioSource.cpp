#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace nk {

void AudioSource::Play() {
    Stop();  // one voice per source: playing again starts the clip over
    if (!clip) return;
    voice_.id = world().audio().play(clip, volume, loop);
    world().audio().recordPlayed(clip, object().name());
}

void AudioSource::Stop() {
    if (voice_.id < 0) return;
    world().audio().stop(voice_.id);
    voice_.id = -1;
}

bool AudioSource::isPlaying() const { return voice_.id >= 0 && world().audio().isPlaying(voice_.id); }

void AudioSource::PlayOneShot(AudioClip oneShot, float volumeScale) {
    if (!oneShot) return;
    world().audio().play(oneShot, volume * volumeScale, false);
    world().audio().recordPlayed(oneShot, object().name());
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

// A source that goes away takes its sound with it; one-shots already fired ring out.
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace nk
