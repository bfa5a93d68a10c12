// MakingScene: the controller of the dough-making step. Two bowls jump in; the child drags the first
// dough onto the pasta machine, which swallows it, runs (its sound and a stream of pasta of the shape
// chosen on the selection screen) and fills the first half of a plate; then the second dough fills the
// second half and ends the step. Only one dough is draggable at a time: dough 2 gets its handle at the
// very end of dough 1's sequence. The machine's MachineTrigger starts the dough sequences.
//
// PastaParticle 1..6: the pasta stream of each shape. PastaPlateParent 1..6: the plate of each shape,
// whose children 0..7 are the pieces (transparent until their dough has gone through).
#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"
#include "platform/sequence/Sequence.h"
#include "steps/StepController.h"

namespace nk {
class ParticleSystem;
}

namespace noodle {

class MakingScene : public StepController {
public:
    static nk::RunStatic<nk::Ref<MakingScene>> instance;
    std::vector<nk::Ref<nk::Object>> PastaParticle;
    std::vector<nk::Ref<nk::Object>> PastaPlateParent;
    nk::Ref<nk::Object> Machine;  // held for the scene; nothing reads it
    nk::Ref<nk::Object> Dough1;
    nk::Ref<nk::Object> Dough2;
    nk::Ref<nk::Object> Bowl1;
    nk::Ref<nk::Object> Bowl2;

    void Awake() override;

    nk::Sequence Dough1Working();
    nk::Sequence Dough2Working();

    static void describe(nk::Describe<MakingScene>& d);

private:
    nk::Sequence BowlComes();
    void AddDgDough1();
    void AddDgDough2();
    void LevelComplete();

    // A dough jumps up over the funnel and is drawn inside the machine from now on.
    void intoTheFunnel(nk::Object* dough, nk::Vec2 overTheFunnel);
    nk::ParticleSystem* pastaStream();  // of the chosen shape
    // Four pieces of the chosen shape's plate, from `first`, fade in over 2 s.
    void fadeInPieces(int first);
    void stopTheMachine();
};

}  // namespace noodle
