#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/backend/sdl/SdlOffscreen.h"
#include "platform/core/World.h"

namespace nk {

HeadlessBackend::HeadlessBackend(float step) : step_(step) {}

HeadlessBackend::~HeadlessBackend() = default;

bool HeadlessBackend::openFrames(World& world) {
    std::string error;
    frames_ = SdlOffscreen::open(world, world.screenSize(), error);
    if (!frames_) world.log(LogLevel::Warning, "Screenshot: no offscreen frames: " + error);
    return frames_ != nullptr;
}

bool HeadlessBackend::poll(World&, Input& input) {
    input = pointer_.nextFrame();
    return true;
}

bool HeadlessBackend::screenshot(World& world, const std::string& path) {
    if (!frames_) {
        world.log(LogLevel::Warning, "Screenshot: no renderer in this run, cannot write " + path);
        return false;
    }
    // Drawn only now: the frames in between are never looked at. Reading the pixels back waits for
    // the drawing, so nothing piles up in the offscreen driver.
    frames_->canvas().draw(world);
    std::string error;
    if (frames_->canvas().savePng(path, error)) return true;
    world.log(LogLevel::Warning, "Screenshot: cannot write " + path + ": " + error);
    return false;
}

}  // namespace nk
