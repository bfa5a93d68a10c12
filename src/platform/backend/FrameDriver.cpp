/*
 * Calls frames back to back until one returns false; pacing is ignored.
 */
#include "platform/backend/FrameDriver.h"

namespace nk {

int driveFrames(std::function<bool()> frame, std::function<int()> end, Pacing) {
    while (frame()) {
    }
    return end();
}

}  // namespace nk
