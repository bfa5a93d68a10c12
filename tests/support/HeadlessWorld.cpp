/*
 * Sets up an engine with its world and data folder, then drives it one fixed step at a time.
 * Pointer calls only change the script; the world sees them when step() passes on the next pointer
 * frame. The other ways of advancing time all go through step(), so each frame also waits for the
 * preference writes.
 */
#include "support/HeadlessWorld.h"

#include <atomic>
#include <cmath>
#include <unistd.h>

#include "platform/prefs/PrefStore.h"

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart, the counter the folders within one
    // process.
    path_ = (std::filesystem::temp_directory_path() /
             ("noodle-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++)))
                .string();
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error code overload reports a failed removal without throwing, which in a destructor
    // would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

HeadlessWorld::HeadlessWorld(HeadlessOptions options) {
    noodle::registerGameComponents();
    noodle::resetRunState();
    if (options.dataDir.empty()) {
        // Declared before engine_, so it is destroyed after the engine that uses the folder. A
        // folder passed in by the caller is not removed.
        ownDir_ = std::make_unique<TempDir>();
        dataDir_ = ownDir_->path();
    } else {
        dataDir_ = options.dataDir;
    }
    const nk::WorldConfig config{.assetsDir = options.assetsDir,
                                 .localeDir = NOODLE_LOCALE_DIR,
                                 .dataDir = dataDir_,
                                 .dataReadOnly = options.dataReadOnly,
                                 .seed = options.seed,
                                 .screenSize = options.screen,
                                 .logFile = "/dev/null",
                                 .keepLogLines = true};
    engine_ = std::make_unique<nk::Engine>(config);
    world_ = &engine_->world();
    noodle::setUpWorld(*world_);
    if (options.camera) world_->createObject("Main Camera")->addComponent<nk::Camera>();
}

void HeadlessWorld::step() {
    world_->setInput(pointer_.nextFrame());
    world_->step(kStep);
    // A frame in a window is far longer than a write of the store: its writes have landed by the next.
    world_->prefs().waitForWrites();
}

void HeadlessWorld::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

void HeadlessWorld::advanceSeconds(double seconds) {
    // Rounds to the nearest frame: 1.2 s comes to just under 72 steps in floating point, and
    // truncating would run 71.
    const int frames = int(std::llround(seconds / double(kStep)));
    advanceFrames(frames);
}

nk::Vec2 HeadlessWorld::toScreen(nk::Vec3 p) const {
    if (auto* cam = world_->mainCamera()) return cam->worldToScreenPoint(p);
    return {};
}

void HeadlessWorld::pressAt(nk::Vec3 p) { pointer_.press(toScreen(p)); }
void HeadlessWorld::moveTo(nk::Vec3 p) { pointer_.moveTo(toScreen(p)); }
void HeadlessWorld::release() { pointer_.release(); }

void HeadlessWorld::drag(nk::Vec3 from, nk::Vec3 to, int steps) {
    pressAt(from);
    step();
    // Starts at 1 because the press already covers `from`; the last move has fraction 1 and
    // reaches `to`. Ten steps take twelve frames with press and release.
    for (int i = 1; i <= steps; ++i) {
        moveTo(nk::lerp(from, to, float(i) / float(steps)));
        step();
    }
    release();
    step();
}

}  // namespace testing_support
