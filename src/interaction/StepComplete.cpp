/*
 * Runs the end of a step as a chain of tweens linked by method names: popBanner's tween calls
 * endscene on the controller's object, and endscene's slide of "next" calls NextEffect or
 * nexteffect on the owner's. Renaming one of these methods breaks the chain unless the string
 * changes too.
 */
#include "interaction/StepComplete.h"

#include <string>

#include "interaction/SceneObjects.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void StepComplete::endscene(nk::Component& owner) const {
    nk::World& world = owner.world();
    const bool stepForm = form == step;
    // A given nextY replaces the form's own height: a step with -2.29 lands at (5.2, -2.29),
    // without it at (5.2, -1.62). When "next" is missing, the slide and its callback are skipped
    // but the form's other effects still run.
    if (nk::Object* next = world.findNeeded("next"))
        nk::Tween::MoveTo(next, {.x = stepForm ? kStepNextX : 8.91f,
                                 .y = nextY.value_or(stepForm ? -1.62f : -1.14f),
                                 .time = 1,
                                 .ease = nk::Ease::easeOutBounce,
                                 .local = true,  // a step's "next" holds to the right edge
                                 .onComplete = form == finish ? "nexteffect" : "NextEffect",
                                 .onCompleteTarget = &owner.object()});
    switch (form) {
        case step:
            // The delay counts too: the glide ends about five seconds after endscene, when "next"
            // has long landed.
            if (nk::Object* barmask = world.findNeeded("barmask"))
                nk::Tween::MoveTo(barmask,
                                  {.x = 5.31f, .time = 4, .delay = 1, .ease = nk::Ease::linear, .local = true});
            if (voice) playVoiceCheer(world);
            if (endParticles) playParticles(world, "endpar");
            break;
        case basic:
            playParticles(world, "subpar");
            playSound(world, "task5");
            playSound(world, "task4");
            break;
        case selection:
            break;
        case finish:
            playSound(world, "task5");
            playSound(world, "task4");
            break;
    }
}

void StepComplete::NextEffect(nk::World& world) {
    if (nk::Object* next = world.findNeeded("next"))
        next->addComponent("rightarrow");  // by name: the nudges sit above this layer
}

void StepComplete::OnClickNext(nk::World& world) { world.loadScene(""); }

void StepComplete::popBanner(nk::Component& controller) {
    nk::Object* banner = controller.world().findNeeded("EndScene");
    // The banner's tween is what calls endscene, so without a banner this hand-over goes no
    // further.
    if (!banner) return;
    // Delay and growth add up: endscene is called about 2.5 seconds after popBanner.
    nk::Tween::ScaleTo(banner, {.x = 1,
                                .y = 1,
                                .time = 1,
                                .delay = 1.5f,
                                .ease = nk::Ease::easeOutBounce,
                                .onComplete = "endscene",
                                .onCompleteTarget = &controller.object()});
}

}  // namespace noodle
