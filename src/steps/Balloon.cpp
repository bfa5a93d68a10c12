/*
 * Moves a balloon up and sideways frame by frame until its button goes down, then plays its
 * effects and removes it. Start has to run before Update, since it records the x that the sway is
 * measured from.
 */
#include "steps/Balloon.h"

#include <cmath>
#include <numbers>

#include "interaction/TouchButton.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace noodle {

void Balloon::describe(nk::Describe<Balloon>& d) {
    d.field("riseSpeed", &Balloon::riseSpeed);
    d.field("swayWidth", &Balloon::swayWidth);
    d.field("swayTime", &Balloon::swayTime);
    d.field("popSound", &Balloon::popSound);
    d.field("burst", &Balloon::burst);
    d.method("Pop", &Balloon::Pop);
}

void Balloon::Start() {
    startX = object().position().x;
    phase = world().random().range(0.0f, 2 * std::numbers::pi_v<float>);
    if (auto* button = object().getComponent<TouchButton>())
        button->ButtonDownEvent.add([self = nk::Ref<Balloon>(this)](TouchButton*) {
            if (self) self->Pop();
        });
}

void Balloon::Update() {
    const nk::Time& time = world().time();
    const float dt = time.paused() ? 0 : time.unscaledDeltaTime;
    age += dt;
    nk::Vec3 at = object().position();
    at.y += riseSpeed * dt;
    // A swayTime of 0 or less means no sway, and avoids dividing by zero.
    const float turn = swayTime > 0 ? float(2 * std::numbers::pi * age / swayTime) : 0;
    // Subtracting sin(phase) makes the offset 0 at age 0, so the balloon starts where it was
    // placed whatever its phase.
    at.x = startX + swayWidth * (std::sin(turn + phase) - std::sin(phase));
    object().setPosition(at);
}

void Balloon::Pop() {
    // A further press on a balloon already removed must not repeat the sound and burst.
    if (destroyed()) return;
    if (popSound && popSound->clip) popSound->PlayOneShot(popSound->clip);
    if (burst) {
        burst->object().setPosition(object().position());
        burst->Play();
    }
    world().destroy(&object());
}

}  // namespace noodle
