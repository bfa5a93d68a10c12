#include "effects/Rotation.h"

#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void Rotation::Awake() {
    // Tilted 5 degrees back first, as the wiggling buttons are; the clockwise spin starts from there.
    object().setLocalEulerAngles(object().localEulerAngles() + nk::Vec3{0, 0, 5});
    nk::Tween::RotateTo(&object(), {.z = -15000, .speed = 20, .ease = nk::Ease::linear});
}

}  // namespace noodle
