// jellyeffect: a jelly wobble for the knife and the stove button. It squashes its object to (0.9, 1)
// in 0.3 s; when that first pass ends, scaleeffect replaces it with an endless swing between that shape
// and (1, 0.9), 0.8 s each way.
#pragma once
#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace noodle {

class jellyeffect : public nk::Component {
public:
    void Awake() override;

    static void describe(nk::Describe<jellyeffect>& d) { d.method("scaleeffect", &jellyeffect::scaleeffect); }

private:
    void scaleeffect();  // called by name at the end of every pass of the first tween
};

}  // namespace noodle
