#include "platform/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef NOODLE_QUIET_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>

namespace nk {

namespace {
constexpr int kChannels = 32;

int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

#ifdef NOODLE_QUIET_ALSA
// ALSA writes its own lines to standard error while SDL looks for a sound card (eight of them on a
// machine with none); SDL's error already says what failed, and that goes to the log.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif
}  // namespace

void MixerDevice::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

MixerDevice::MixerDevice() : owners_(kChannels, -1) {}

MixerDevice::~MixerDevice() {
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerDevice::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) it = chunks_.emplace(path, Mix_LoadWAV(path.c_str())).first;
    return it->second.get();
}

int MixerDevice::play(const std::string& path, float volume, bool loop) {
    Mix_Chunk* sound = chunk(path);
    if (!sound) return -1;
    // Choose the channel ourselves so its volume is set before the first sample is mixed.
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel)) ++channel;
    if (channel == kChannels) return -1;
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) return -1;
    if (paused_) Mix_Pause(channel);  // started in the background: heard when the app comes back
    owners_[size_t(channel)] = nextHandle_;
    return nextHandle_++;
}

void MixerDevice::stop(int handle) {
    for (int channel = 0; channel < kChannels; ++channel)
        if (owners_[size_t(channel)] == handle) {
            Mix_HaltChannel(channel);
            owners_[size_t(channel)] = -1;
        }
}

void MixerDevice::setMasterVolume(float volume) { Mix_MasterVolume(mixerVolume(volume)); }

void MixerDevice::pauseAll(bool paused) {
    paused_ = paused;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

std::optional<double> MixerDevice::clipLength(const std::string& path) {
    Mix_Chunk* sound = chunk(path);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!sound || !Mix_QuerySpec(&frequency, &format, &channels)) return std::nullopt;
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return double(sound->alen) / bytesPerSecond;
}

std::unique_ptr<AudioDevice> openMixerDevice(std::string& error) {
#ifdef NOODLE_QUIET_ALSA
    snd_lib_error_set_handler(quietAlsa);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        error = std::string("no Ogg Vorbis decoder in SDL_mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("cannot open audio: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<AudioDevice>(new MixerDevice());
}

}  // namespace nk
