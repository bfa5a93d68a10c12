/*
 * Starts the endless spin on creation.
 */
#include "effects/LoopRotate.h"

#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void LoopRotate::Awake() {
    // From 0 degrees, three whole turns take 24 s and restart without a jump.
    nk::Tween::RotateTo(&object(), {.z = -1080, .speed = 45, .ease = nk::Ease::linear, .loop = nk::LoopType::loop});
}

}  // namespace noodle
