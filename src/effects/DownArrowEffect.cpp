#include "effects/DownArrowEffect.h"

#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void DownArrowEffect::Awake() {
    const nk::Vec3 p = object().position();
    nk::Tween::MoveTo(&object(), {.x = p.x,
                                  .y = p.y - 0.2f,
                                  .z = 0,
                                  .time = 0.5f,
                                  .ease = nk::Ease::easeOutSine,
                                  .loop = nk::LoopType::pingPong});
}

}  // namespace noodle
