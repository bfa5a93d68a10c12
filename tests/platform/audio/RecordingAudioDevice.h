// RecordingAudioDevice: an audio device for tests that makes no sound and writes down what it was
// told, so a test sees what a real mixer would have received.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace testing_support {

struct RecordingAudioDevice : nk::AudioDevice {
    struct Started {
        std::string path;
        float volume;
        bool loop;
    };
    std::vector<Started> started;
    std::vector<int> stopped;  // handles
    float masterVolume = -1;   // -1: never set
    bool paused = false;

    int play(const std::string& path, float volume, bool loop) override {
        started.push_back({path, volume, loop});
        return int(started.size()) - 1;
    }
    void stop(int handle) override { stopped.push_back(handle); }
    void setMasterVolume(float volume) override { masterVolume = volume; }
    void pauseAll(bool pause) override { paused = pause; }
};

}  // namespace testing_support
