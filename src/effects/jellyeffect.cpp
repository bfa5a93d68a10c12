#include "effects/jellyeffect.h"

#include "platform/core/Object.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void jellyeffect::Awake() {
    nk::Tween::ScaleTo(&object(), {.x = 0.9f,
                                   .y = 1,
                                   .time = 0.3f,
                                   .ease = nk::Ease::easeOutElastic,
                                   .loop = nk::LoopType::pingPong,
                                   .onComplete = "scaleeffect"});
}

// A new scale tween replaces the first one, so this runs once and the swing goes on from here.
void jellyeffect::scaleeffect() {
    nk::Tween::ScaleTo(
        &object(), {.x = 1, .y = 0.9f, .time = 0.8f, .ease = nk::Ease::easeOutElastic, .loop = nk::LoopType::pingPong});
}

}  // namespace noodle
