#include "effects/JumpEffect.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"

namespace noodle {

void JumpEffect::describe(nk::Describe<JumpEffect>& d) {
    d.choiceField("AllItems", &JumpEffect::AllItems, Hoppers);
    d.method("JumpingEffect", &JumpEffect::JumpingEffect);
    d.method("TymRandom", &JumpEffect::TymRandom);
    StepComplete::describe(d);
}

void JumpEffect::Awake() { Invoke("JumpingEffect", world().random().range(1.0f, 2.0f)); }

void JumpEffect::JumpingEffect() {
    const int i = world().random().range(1, Hoppers + 1);
    // An item that has gone since (or a list made in code, shorter than the scene files' must be)
    // leaves this turn out.
    if (nk::Object* item = size_t(i) < AllItems.size() ? AllItems[size_t(i)].get() : nullptr)
        nk::Motion::LocalJump(item, item->localPosition(), {.jumpPower = 1, .numJumps = 1, .duration = 2});
    Invoke("TymRandom", 1);
}

void JumpEffect::TymRandom() { Invoke("JumpingEffect", world().random().range(2.0f, 3.0f)); }

}  // namespace noodle
