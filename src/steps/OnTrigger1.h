// OnTrigger1: the ceiling of the balloon game. A balloon (tag "baloon") that floats into its trigger
// volume is logged ("ObjDestroy::") and removed; anything else passes through.
#pragma once
#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace noodle {

class OnTrigger1 : public nk::Component {
public:
    void OnTriggerEnter(nk::BoxCollider* other) override;

    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<OnTrigger1>& d) { StepComplete::describe(d); }
};

}  // namespace noodle
