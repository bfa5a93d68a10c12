// MixerDevice: the sound card through SDL_mixer. Every clip is decoded once into a chunk (music
// too: the game's clips are short) and played on one of 32 channels; the master volume carries the
// listener volume. The SDL backend opens it; when that fails the game runs silent.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"

struct Mix_Chunk;

namespace nk {

class MixerDevice : public AudioDevice {
public:
    ~MixerDevice() override;
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    int play(const std::string& path, float volume, bool loop) override;
    void stop(int handle) override;
    void setMasterVolume(float volume) override;
    void pauseAll(bool paused) override;
    std::optional<double> clipLength(const std::string& path) override;

private:
    friend std::unique_ptr<AudioDevice> openMixerDevice(std::string& error);
    MixerDevice();
    Mix_Chunk* chunk(const std::string& path);

    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks_;  // null: the file would not load
    // The handle that owns each channel: a stale handle never stops the next sound on its channel.
    std::vector<int> owners_;
    int nextHandle_ = 0;
    bool paused_ = false;
};

// Opens the audio device (44.1 kHz stereo); null with `error` set when there is no sound to be had.
std::unique_ptr<AudioDevice> openMixerDevice(std::string& error);

}  // namespace nk
