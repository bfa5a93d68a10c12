#include "effects/Rotation.h"

#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void Rotation::Awake() {
    // A small head start before the long spin, as the game's decorations have always had.
    object().setLocalEulerAngles(object().localEulerAngles() + nk::Vec3{0, 0, 5});
    nk::Tween::RotateTo(&object(), {.z = -15000, .speed = 20, .ease = nk::Ease::linear});
}

}  // namespace noodle
