// SandboxScene: the controller of the sandbox, a one-item step to try the interaction pieces by hand
// and in tests. On start the item becomes draggable; dropped into the bowl it hops in, earns 5 coins
// and the banner pops, whose landing runs the step-complete presentation. "next" starts a new round;
// the play button earns a coin.
#pragma once
#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"
#include "platform/sequence/Sequence.h"

namespace noodle {

class SandboxScene : public nk::Component {
public:
    nk::Ref<nk::Object> item;  // the draggable item
    nk::Ref<nk::Object> bowl;  // the drop target

    void Start() override;

    // The item's sequence, started by the bowl's trigger once the item is in.
    nk::Sequence ItemWorking();
    void OnClickPlay();
    void next();

    void endscene() { StepComplete{.form = StepComplete::step}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<SandboxScene>& d);
};

}  // namespace noodle
