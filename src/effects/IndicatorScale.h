// IndicatorScale: a hint that shrinks to 80 % and back every 2 s. It also carries the basic form of
// the step-complete presentation, for a control that the scene data binds to it.
#pragma once
#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace noodle {

class IndicatorScale : public nk::Component {
public:
    void Awake() override;

    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<IndicatorScale>& d) { StepComplete::describe(d); }
};

}  // namespace noodle
