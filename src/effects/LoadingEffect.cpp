#include "effects/LoadingEffect.h"

#include "platform/core/Object.h"

namespace noodle {

void LoadingEffect::describe(nk::Describe<LoadingEffect>& d) {
    d.field("Obj", &LoadingEffect::Obj);
    StepComplete::describe(d);
}

nk::Sequence LoadingEffect::Effect() {
    for (;;) {
        show(0, true);
        co_await nk::Wait(0.2f);
        show(1, true);
        co_await nk::Wait(0.4f);
        show(2, true);
        co_await nk::Wait(0.6f);
        Reset();
    }
}

void LoadingEffect::Reset() {
    for (size_t dot = 0; dot < 3; ++dot) show(dot, false);
}

// A dot the list does not have, or one that has gone, is simply not there to show.
void LoadingEffect::show(size_t dot, bool shown) {
    if (nk::Object* o = dot < Obj.size() ? Obj[dot].get() : nullptr) o->setActive(shown);
}

}  // namespace noodle
