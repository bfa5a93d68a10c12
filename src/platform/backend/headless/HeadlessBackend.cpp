#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/core/World.h"

namespace nk {

bool HeadlessBackend::poll(World&, Input& input) {
    input = pointer_.nextFrame();
    return true;
}

bool HeadlessBackend::screenshot(World& world, const std::string& path) {
    world.log("Screenshot: no renderer in this run, cannot write " + path);
    return false;
}

}  // namespace nk
