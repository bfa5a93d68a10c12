// HeadlessWorld: a fresh world for a test: fixed 1/60 s step, scripted pointer in world units, the
// log kept in memory, the real assets folder, and a preference store in a temporary folder.
#pragma once
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameComponents.h"
#include "app/GameRunner.h"
#include "platform/engine/Engine.h"
#include "platform/input/PointerScript.h"
#include "platform/render/Camera.h"

namespace testing_support {

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct HeadlessOptions {
    uint64_t seed = 1;
    std::string dataDir;  // empty: a fresh temporary folder
    bool dataReadOnly = false;
    nk::Vec2 screen{1280, 720};
    std::string assetsDir = NOODLE_ASSETS_DIR;
    bool camera = true;  // add a main camera at the origin
};

class HeadlessWorld {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit HeadlessWorld(HeadlessOptions options = {});

    nk::World& world() { return *world_; }
    nk::World* operator->() { return world_; }

    void step();
    void advanceFrames(int frames);
    // Steps whole frames until at least `seconds` of game time have passed.
    void advanceSeconds(double seconds);

    // The primary pointer, in world units (turned into screen pixels through the main camera).
    void pressAt(nk::Vec3 worldPoint);
    void moveTo(nk::Vec3 worldPoint);
    void release();
    // Press, move in small steps to `to` (one frame each), release: what a finger does.
    void drag(nk::Vec3 from, nk::Vec3 to, int steps = 10);
    nk::PointerScript& pointer() { return pointer_; }
    nk::Vec2 toScreen(nk::Vec3 worldPoint) const;

    const std::vector<std::string>& logLines() const { return world_->log().lines(); }
    bool logged(const std::string& line) const {
        return std::find(logLines().begin(), logLines().end(), line) != logLines().end();
    }
    int countLogged(const std::string& line) const {
        return int(std::count(logLines().begin(), logLines().end(), line));
    }

    const std::string& dataDir() const { return dataDir_; }

private:
    std::unique_ptr<TempDir> ownDir_;
    std::string dataDir_;
    std::unique_ptr<nk::Engine> engine_;
    nk::World* world_ = nullptr;
    nk::PointerScript pointer_;
};

}  // namespace testing_support
