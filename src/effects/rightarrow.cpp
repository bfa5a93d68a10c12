#include "effects/rightarrow.h"

#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void rightarrow::Awake() {
    const nk::Vec3 p = object().position();
    nk::Tween::MoveTo(&object(), {.x = p.x - 0.2f,
                                  .y = p.y,
                                  .z = 0,
                                  .time = 0.5f,
                                  .ease = nk::Ease::easeOutSine,
                                  .loop = nk::LoopType::pingPong});
}

}  // namespace noodle
