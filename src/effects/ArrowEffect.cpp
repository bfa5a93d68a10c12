/*
 * Starts an endless width-only tween when the component is created.
 */
#include "effects/ArrowEffect.h"

#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void ArrowEffect::Awake() {
    // The 0.02 change at speed 0.1 takes 0.2 s each way.
    nk::Tween::ScaleTo(&object(),
                       {.x = 0.98f, .speed = 0.1f, .ease = nk::Ease::linear, .loop = nk::LoopType::pingPong});
}

}  // namespace noodle
