#include "platform/audio/MixerDevice.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>
#ifdef NOODLE_QUIET_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>

namespace nk {

namespace {
constexpr int kChannels = 32;
constexpr int kRate = 44100;
constexpr int kSpeakers = 2;

#ifdef NOODLE_QUIET_ALSA
// ALSA writes its own lines to standard error while SDL looks for a sound card (eight of them on a
// machine with none); SDL's error already says what failed, and that goes to the log.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// The whole file (Ogg Vorbis, or WAV) as 16-bit samples at its own rate and channel count; empty
// when it does not decode.
struct Decoded {
    std::vector<int16_t> samples;
    int rate = 0;
    int channels = 0;
};

// A WAV clip through SDL's own reader, in 16-bit samples.
Decoded decodeWav(const std::string& path) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &bytes)) return {};
    Decoded d{{}, wav.freq, wav.channels};
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, wav.channels, wav.freq) >= 0) {
        std::vector<Uint8> work(size_t(bytes) * size_t(std::max(cvt.len_mult, 1)));
        std::copy(buffer, buffer + bytes, work.begin());
        cvt.buf = work.data();
        cvt.len = int(bytes);
        if (SDL_ConvertAudio(&cvt) == 0) {
            const auto* samples = reinterpret_cast<const int16_t*>(work.data());
            d.samples.assign(samples, samples + cvt.len_cvt / 2);
        }
    }
    SDL_FreeWAV(buffer);
    return d;
}

Decoded decode(const std::string& path) {
    if (path.ends_with(".wav")) return decodeWav(path);
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return {};
    Decoded d;
    if (const vorbis_info* info = ov_info(&file, -1)) {
        d.rate = int(info->rate);
        d.channels = info->channels;
    }
    char buffer[16384];
    for (int section = 0;;) {
        const long got = ov_read(&file, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (got == 0) break;
        const vorbis_info* info = ov_info(&file, section);
        if (got < 0 || !info || info->channels != d.channels || info->rate != d.rate) {
            d.samples.clear();  // damaged, or a chained stream whose format changes: not played
            break;
        }
        const auto* samples = reinterpret_cast<const int16_t*>(buffer);
        d.samples.insert(d.samples.end(), samples, samples + got / 2);
    }
    ov_clear(&file);
    return d;
}

// The clip at the device's rate and on its two speakers: a mono clip plays on both, a clip with
// more channels keeps its first two; the rate changes by linear interpolation, the length kept to
// the sample.
std::vector<int16_t> toDevice(const Decoded& d) {
    const size_t frames = d.samples.size() / size_t(d.channels);
    const size_t outFrames = size_t(std::llround(double(frames) * kRate / d.rate));
    std::vector<int16_t> out(outFrames * kSpeakers);
    const auto sample = [&](size_t frame, int speaker) {
        return float(d.samples[std::min(frame, frames - 1) * size_t(d.channels) + size_t(std::min(speaker, d.channels - 1))]);
    };
    const double step = double(d.rate) / kRate;
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = double(i) * step;
        const size_t frame = size_t(at);
        const float t = float(at - double(frame));
        for (int speaker = 0; speaker < kSpeakers; ++speaker)
            out[i * kSpeakers + size_t(speaker)] =
                int16_t(std::lround(sample(frame, speaker) * (1 - t) + sample(frame + 1, speaker) * t));
    }
    return out;
}
}  // namespace

MixerDevice::~MixerDevice() {
    if (device_) SDL_CloseAudioDevice(device_);  // the sound thread stops first
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerDevice::open(std::string& error) {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kSpeakers;
    want.samples = 1024;
    want.callback = fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the card takes
    if (!device_) {
        error = std::string("cannot open audio: ") + SDL_GetError();
        return false;
    }
    channels_.resize(kChannels);
    sum_.resize(size_t(have.samples) * kSpeakers);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::shared_ptr<const MixerDevice::Samples> MixerDevice::clip(const std::string& path) {
    auto it = clips_.find(path);
    if (it == clips_.end()) {
        const Decoded decoded = decode(path);
        std::shared_ptr<const Samples> made;
        if (decoded.samples.size() >= size_t(std::max(decoded.channels, 1)) && decoded.channels > 0 && decoded.rate > 0)
            if (Samples samples = toDevice(decoded); !samples.empty()) made = std::make_shared<const Samples>(std::move(samples));
        it = clips_.emplace(path, std::move(made)).first;
    }
    return it->second;
}

int MixerDevice::play(const std::string& path, float volume, bool loop) {
    std::shared_ptr<const Samples> sound = clip(path);
    if (!sound) return -1;
    SDL_LockAudioDevice(device_);
    auto free = std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.clip; });
    int handle = -1;
    if (free != channels_.end()) {
        // Started in the background, it is heard when the app comes back: the whole mix waits.
        *free = {std::move(sound), 0, std::clamp(volume, 0.0f, 1.0f), loop, nextHandle_};
        handle = nextHandle_++;
    }
    SDL_UnlockAudioDevice(device_);
    return handle;
}

void MixerDevice::stop(int handle) {
    SDL_LockAudioDevice(device_);
    for (Channel& c : channels_)
        if (c.clip && c.handle == handle) c = {};
    SDL_UnlockAudioDevice(device_);
}

void MixerDevice::setMasterVolume(float volume) {
    SDL_LockAudioDevice(device_);
    master_ = std::clamp(volume, 0.0f, 1.0f);
    SDL_UnlockAudioDevice(device_);
}

void MixerDevice::pauseAll(bool paused) {
    SDL_LockAudioDevice(device_);
    paused_ = paused;
    SDL_UnlockAudioDevice(device_);
}

std::optional<double> MixerDevice::clipLength(const std::string& path) {
    std::shared_ptr<const Samples> sound = clip(path);
    if (!sound) return std::nullopt;
    return double(sound->size() / kSpeakers) / kRate;
}

void MixerDevice::fill(void* self, uint8_t* out, int bytes) {
    static_cast<MixerDevice*>(self)->mix(reinterpret_cast<int16_t*>(out), size_t(bytes) / 2);
}

void MixerDevice::mix(int16_t* out, size_t samples) {
    std::fill(out, out + samples, int16_t(0));
    if (paused_) return;
    if (sum_.size() < samples) sum_.resize(samples);  // SDL asks for the size it opened with
    std::fill(sum_.begin(), sum_.begin() + std::ptrdiff_t(samples), 0.0f);
    for (Channel& c : channels_) {
        if (!c.clip) continue;
        const Samples& clip = *c.clip;
        const float gain = c.volume * master_;
        for (size_t i = 0; i < samples; ++i) {
            if (c.at == clip.size()) {
                if (!c.loop) break;
                c.at = 0;
            }
            sum_[i] += float(clip[c.at++]) * gain;
        }
        if (!c.loop && c.at == clip.size()) c = {};  // finished: the channel is free
    }
    for (size_t i = 0; i < samples; ++i) out[i] = int16_t(std::lround(std::clamp(sum_[i], -32768.0f, 32767.0f)));
}

std::unique_ptr<AudioDevice> openMixerDevice(std::string& error) {
#ifdef NOODLE_QUIET_ALSA
    snd_lib_error_set_handler(quietAlsa);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<MixerDevice> device(new MixerDevice());
    if (!device->open(error)) return nullptr;  // its destructor quits the audio subsystem
    return device;
}

}  // namespace nk
