// MixerDevice: the sound card through SDL's audio device. The game's sounds are Ogg Vorbis (a WAV
// clip would do too, through SDL), so it decodes them itself (libvorbisfile) rather than carrying a
// mixer library and every codec that library links. Every clip is decoded once, at the device's rate (music too: the game's clips are
// short), and mixed on one of 32 channels; the master volume carries the listener volume.
// The SDL backend opens it; when that fails the game runs silent.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"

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
    using Samples = std::vector<int16_t>;  // interleaved stereo at the device's rate
    struct Channel {
        std::shared_ptr<const Samples> clip;  // null: free
        size_t at = 0;                        // the next sample
        float volume = 1;
        bool loop = false;
        int handle = -1;  // a stale handle never stops the next sound on its channel
    };
    MixerDevice() = default;
    bool open(std::string& error);
    std::shared_ptr<const Samples> clip(const std::string& path);
    // The sound thread's: mixes every playing channel into `out`.
    void mix(int16_t* out, size_t samples);
    static void fill(void* self, uint8_t* out, int bytes);

    uint32_t device_ = 0;
    std::map<std::string, std::shared_ptr<const Samples>> clips_;  // null: the file would not decode
    // Shared with the sound thread, under the device's lock.
    std::vector<Channel> channels_;
    std::vector<float> sum_;  // the sound thread's mix, before it is clipped to 16 bits
    float master_ = 1;
    bool paused_ = false;
    int nextHandle_ = 0;
};

// Opens the audio device (44.1 kHz stereo); null with `error` set when there is no sound to be had.
std::unique_ptr<AudioDevice> openMixerDevice(std::string& error);

}  // namespace nk
