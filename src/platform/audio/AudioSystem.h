// AudioSystem: the voices that are playing, the global listener volume, and the device under them
// (SDL's audio device in a window; none headless, where a clip still "plays" for its length so the game sees
// the same play state).
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace nk {

class World;

// What actually makes sound. The headless run has none.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int play(const std::string& path, float volume, bool loop) = 0;  // a handle for stop, or -1
    virtual void stop(int handle) = 0;
    virtual void setMasterVolume(float volume) = 0;
    virtual void pauseAll(bool paused) = 0;
    // Seconds the sound lasts as the device decoded it; nothing when it cannot tell (the system then
    // reads the file itself).
    virtual std::optional<double> clipLength(const std::string& /*path*/) { return std::nullopt; }
};

class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    void setDevice(std::unique_ptr<AudioDevice> device);

    // A new voice for the clip; returns its id.
    int play(AudioClip clip, float volume, bool loop);
    void stop(int voice);
    bool isPlaying(int voice) const;
    // Seconds the clip lasts (read from the file once).
    double clipLength(AudioClip clip);

    void setListenerVolume(float volume);
    float listenerVolume() const { return listenerVolume_; }
    // Every sound started in this run, in order (tests and the trace check what was heard).
    struct Played {
        double time;         // game time
        std::string clip;    // clip name
        std::string object;  // name of the object whose source played it
    };
    const std::vector<Played>& history() const { return history_; }
    void recordPlayed(AudioClip clip, const std::string& object);

    // Called by the World once a frame: ends voices whose clip has run out, and holds the device
    // still while the game is paused (in the background or under a full-screen ad).
    void update();

private:
    struct Voice;
    const Voice* find(int voice) const;
    bool hasTimeLeft(const Voice& voice) const;

    World& world_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<std::unique_ptr<Voice>> voices_;
    int nextVoice_ = 0;
    float listenerVolume_ = 1.0f;
    bool paused_ = false;
    std::map<int, double> clipLengths_;  // by clip id
    std::vector<Played> history_;
};

}  // namespace nk
