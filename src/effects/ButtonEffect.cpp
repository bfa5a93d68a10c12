#include "effects/ButtonEffect.h"

#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void ButtonEffect::Awake() {
    // Start 5 degrees to the left so the wiggle swings evenly about the button's place.
    object().setLocalEulerAngles(object().localEulerAngles() + nk::Vec3{0, 0, 5});
    nk::Tween::RotateTo(&object(), {.z = -5, .speed = 45, .ease = nk::Ease::linear, .loop = nk::LoopType::pingPong});
}

}  // namespace noodle
