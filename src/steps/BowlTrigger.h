// BowlTrigger: the drop target of the mixing step, on the bowl's trigger volume. When an item's
// collider enters it, it logs "hit is::" and the item's tag, plays a pick-up sound and a voice cheer,
// takes the item's drag handle and collider away (so the drag ends there and the item never comes
// back in), and starts the mixing sequence for that tag as a sequence of its own.
#pragma once
#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace noodle {

class BowlTrigger : public nk::Component {
public:
    void OnTriggerEnter(nk::BoxCollider* other) override;

    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<BowlTrigger>& d) { StepComplete::describe(d); }
};

}  // namespace noodle
