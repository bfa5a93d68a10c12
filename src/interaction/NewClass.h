// NewClass: the bare component template of the game. It does nothing but carry the step-complete
// presentation in its basic form, for a control that the scene data binds to it.
#pragma once
#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace noodle {

class NewClass : public nk::Component {
public:
    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<NewClass>& d) { StepComplete::describe(d); }
};

}  // namespace noodle
