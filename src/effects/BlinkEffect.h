// BlinkEffect: its sprite blinks for as long as it exists: invisible from the first frame for half a
// second to a second, then visible as long again, each phase drawn afresh.
#pragma once
#include "platform/core/Component.h"
#include "platform/sequence/Sequence.h"

namespace noodle {

class BlinkEffect : public nk::Component {
public:
    void Awake() override { StartSequence(blinkEffect()); }

private:
    nk::Sequence blinkEffect();

    float time = 0;  // the length of the phase now showing
};

}  // namespace noodle
