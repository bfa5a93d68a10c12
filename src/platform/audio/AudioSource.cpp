#include "platform/audio/AudioSource.h"

namespace nk {

void AudioSource::Play() {}
void AudioSource::Stop() {}
bool AudioSource::isPlaying() const { return false; }
void AudioSource::PlayOneShot(AudioClip, float) {}
void AudioSource::Awake() {}
void AudioSource::OnDisable() {}
void AudioSource::OnDestroy() {}

}  // namespace nk
