#include "effects/niddle.h"

#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void niddle::Awake() {
    // Start 5 degrees to the right so the swing is even about the needle's place.
    object().setLocalEulerAngles(object().localEulerAngles() + nk::Vec3{0, 0, -5});
    nk::Tween::RotateTo(&object(), {.z = 5, .time = 0.7f, .ease = nk::Ease::linear, .loop = nk::LoopType::pingPong});
}

}  // namespace noodle
