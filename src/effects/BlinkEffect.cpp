/*
 * Runs the blink as an endless sequence that swaps the sprite between clear and opaque white.
 */
#include "effects/BlinkEffect.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace noodle {

nk::Sequence BlinkEffect::blinkEffect() {
    for (;;) {
        for (const float opacity : {0.0f, 1.0f}) {
            // Its own colours, see-through or not.
            if (auto* sprite = object().getComponent<nk::SpriteRenderer>()) sprite->color = {1, 1, 1, opacity};
            time = world().random().range(0.5f, 1.0f);
            // Each pass waits at least 0.5 s here, so the endless loop yields.
            co_await nk::Wait(time);
        }
    }
}

}  // namespace noodle
