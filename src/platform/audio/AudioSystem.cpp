#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/ClipLength.h"
#include "platform/core/World.h"
#include "platform/render/AssetRegistry.h"

namespace nk {

struct AudioSystem::Voice {
    int id;
    AudioClip clip;
    float volume;
    bool loop;
    double start;   // game time
    double length;  // seconds of the clip
    int handle;     // the device's, or -1 (headless, or the device had no free channel)
};

AudioSystem::AudioSystem(World& world) : world_(world) {}
AudioSystem::~AudioSystem() = default;

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    if (!device_) return;
    device_->setMasterVolume(listenerVolume_);
    if (paused_) device_->pauseAll(true);
    // The device may open after the first frame: music that already loops is heard from now on.
    for (auto& v : voices_)
        if (v->loop && v->handle < 0) v->handle = device_->play(world_.clips().path(v->clip.id), v->volume, true);
}

int AudioSystem::play(AudioClip clip, float volume, bool loop) {
    if (!clip) return -1;
    const double length = clipLength(clip);
    const int handle = device_ ? device_->play(world_.clips().path(clip.id), volume, loop) : -1;
    const int id = nextVoice_++;
    voices_.push_back(std::make_unique<Voice>(Voice{id, clip, volume, loop, world_.time().time, length, handle}));
    return id;
}

void AudioSystem::stop(int voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const auto& v) { return v->id == voice; });
    if (it == voices_.end()) return;
    if (device_ && (*it)->handle >= 0) device_->stop((*it)->handle);
    voices_.erase(it);
}

const AudioSystem::Voice* AudioSystem::find(int voice) const {
    for (const auto& v : voices_)
        if (v->id == voice) return v.get();
    return nullptr;
}

// Game time, so a paused game (whose clock stands still) holds its voices where they are.
bool AudioSystem::hasTimeLeft(const Voice& voice) const {
    return voice.loop || world_.time().time - voice.start < voice.length;
}

bool AudioSystem::isPlaying(int voice) const {
    const Voice* v = find(voice);
    return v && hasTimeLeft(*v);
}

double AudioSystem::clipLength(AudioClip clip) {
    if (!clip) return 0;
    if (auto it = clipLengths_.find(clip.id); it != clipLengths_.end()) return it->second;
    const std::string& path = world_.clips().path(clip.id);
    std::optional<double> length = device_ ? device_->clipLength(path) : std::nullopt;
    if (!length) length = readClipLength(path);
    if (!length)
        world_.log(LogLevel::Warning,
                   "Audio: cannot read how long '" + world_.clips().name(clip.id) + "' lasts; it plays as a blip");
    return clipLengths_[clip.id] = length.value_or(0.0);
}

void AudioSystem::setListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->setMasterVolume(listenerVolume_);
}

void AudioSystem::recordPlayed(AudioClip clip, const std::string& object) {
    history_.push_back({world_.time().time, world_.clips().name(clip.id), object});
}

void AudioSystem::update() {
    if (world_.time().paused() != paused_) {
        paused_ = world_.time().paused();
        if (device_) device_->pauseAll(paused_);
    }
    // The device's channel has ended by itself by now; the voice only leaves the list.
    std::erase_if(voices_, [this](const auto& v) { return !hasTimeLeft(*v); });
}

}  // namespace nk
