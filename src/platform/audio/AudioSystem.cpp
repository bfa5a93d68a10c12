#include "platform/audio/AudioSystem.h"

namespace nk {

struct AudioSystem::Voice {};

AudioSystem::AudioSystem(World& world) : world_(world) {}
AudioSystem::~AudioSystem() = default;
void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }
int AudioSystem::play(AudioClip, float, bool) { return -1; }
void AudioSystem::stop(int) {}
bool AudioSystem::isPlaying(int) const { return false; }
double AudioSystem::clipLength(AudioClip) { return 0; }
void AudioSystem::setListenerVolume(float volume) { listenerVolume_ = volume; }
void AudioSystem::recordPlayed(AudioClip, const std::string&) {}
void AudioSystem::update() {}

}  // namespace nk
