// StepComplete: what the game shows when a step is finished. "next" slides into place with a bounce
// and, once it lands, gets a right-arrow nudge (not in the finish form); the step form also glides
// "barmask" to its end over four seconds, and the basic and finish forms play the two completion
// sounds, the basic form with its particles.
//
// Many component classes carry this presentation under the same three by-name methods, written over
// this type and registered with StepComplete::describe. The cooking steps' controllers have them from
// StepController, the drop targets from DropTarget; a controller gives its form once:
//
//     // The topping step: "next" lands lower, then a random voice line and the end particles.
//     StepComplete{.form = StepComplete::step, .nextY = -2.29f, .voice = true, .endParticles = true}
#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace nk {
class World;
}

namespace noodle {

struct StepComplete {
    enum Form {
        step,       // the cooking steps: "next" to (kStepNextX, -1.62) and the "barmask" glide
        basic,      // "next" to (8.91, -1.14), "subpar" particles, "task5" and "task4"
        selection,  // the basic slide alone
        finish,     // the basic slide calling `nexteffect`, then "task5" and "task4"
    };

    // Where a step's "next" lands, in the design area's units from the right edge's anchor: whole on
    // screen with its nudge, a little inside the edge.
    static constexpr float kStepNextX = 5.2f;

    Form form = basic;
    std::optional<float> nextY{};  // where "next" lands instead of the form's own y
    bool voice = false;            // a voice line "v1".."v10" picked at random, after the slides
    bool endParticles = false;     // the particle effect "endpar", after the voice

    // Runs the whole presentation in this frame; the tweens run on afterwards. When "next" lands, its
    // slide calls NextEffect (the finish form: nexteffect) by name on the owner's object.
    void endscene(nk::Component& owner) const;
    // Adds one more right-arrow nudge to "next".
    static void NextEffect(nk::World& world);
    // Asks the scene loader for the scene with the empty name, which no scene has: the loader logs it
    // and the current scene stays.
    static void OnClickNext(nk::World& world);

    // How a cooking step hands over: the banner "EndScene" grows to full size after 1.5 s, in 1 s with a
    // bounce, and its tween then calls `endscene` by name on the controller's own object.
    static void popBanner(nk::Component& controller);

    // Registers a carrier's `endscene`, `NextEffect` and `OnClickNext` for by-name calls.
    template <class T>
    static void describe(nk::Describe<T>& d) {
        d.method("endscene", &T::endscene);
        d.method("NextEffect", &T::NextEffect);
        d.method("OnClickNext", &T::OnClickNext);
    }
};

}  // namespace noodle
