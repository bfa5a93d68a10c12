// Recording and replay (--record FILE, --replay FILE): everything a run takes in, frame by frame,
// played back to the same trace.
//
// A recording is one JSON object per line. The first says what the run started from (the seed, the
// screen size, the first scene, the simulated ads, the sound, the language and the store); then one line per
// frame that took in anything new: {"f": frame, "dt": step, "in": {pointer, touches, window and app
// events}, "said": [lines a player such as autoplay logged], "load": a scene a player asked for}, and
// a line {"f": frame, "scene": NAME} each time the game showed another scene. A frame left out took
// in what the one before did, at 1/60 s.
//
// The replay plays the frames back headless, as fast as the machine goes, with the recorded store in
// memory (no data folder is touched), and checks the game's rules as the monkey does. A recording that no longer fits the build (another format, or a scene other
// than the one it saw at that frame) stops the replay: the game says so and ends with status 2.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameOptions.h"
#include "platform/core/Input.h"

namespace nk {
class PrefStore;
class World;
}  // namespace nk

namespace noodle {

class Recorder {
public:
    // The start: the options, the seed the run draws from and the store as the first scene finds it.
    Recorder(const GameOptions& options, uint64_t seed, const nk::PrefStore& store);
    // Around the player's turn in a frame: what it logged and the scene it asked for are recorded.
    void beforePlayer(nk::World& world);
    void taken(nk::World& world, const nk::Input& input, float step);
    bool write(const std::string& path, std::string& error) const;
    // Keeps one more second and no more: what led to a broken rule is all a replay needs.
    void endSoon() {
        if (!endAt_) endAt_ = frame_ + 60;
    }

private:
    std::optional<long> endAt_;
    std::string text_;
    long frame_ = 0;
    size_t linesBefore_ = 0;
    std::string scene_;
    nlohmann::json lastInput_;
    float lastStep_ = 1.0f / 60.0f;
};

class Replay {
public:
    // Null with `error` saying why when the file cannot be read or is no recording of this build.
    static std::unique_ptr<Replay> read(const std::string& path, std::string& error);
    // The recorded start over the command line's, and the store as the recorded run found it.
    void startFrom(GameOptions& options) const;
    void restoreStore(nk::PrefStore& store) const;

    float step();
    void drive(nk::World& world, nk::Input& input);
    bool finished() const { return next_ >= frames_.size() && atEnd_; }
    // Empty while the game does what it did when it was recorded.
    const std::string& misfit() const { return misfit_; }

private:
    void checkScene(nk::World& world);

    std::string path_;
    nlohmann::json start_;
    std::vector<nlohmann::json> frames_;  // in frame order
    std::vector<std::pair<long, std::string>> scenes_;
    size_t next_ = 0, nextScene_ = 0;
    long frame_ = 0;
    nlohmann::json input_ = nlohmann::json::object();
    float step_ = 1.0f / 60.0f;
    std::string scene_;
    std::string misfit_;
    bool atEnd_ = false;
    long lastFrame_ = 0;
};

}  // namespace noodle
