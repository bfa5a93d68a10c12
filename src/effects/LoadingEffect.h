// LoadingEffect: three dots that come one after the other and go together, every 1.2 s: the first
// at once, the second 0.2 s later, the third 0.4 s after that, all three hidden 0.6 s later.
#pragma once
#include <vector>

#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"
#include "platform/sequence/Sequence.h"

namespace noodle {

class LoadingEffect : public nk::Component {
public:
    std::vector<nk::Ref<nk::Object>> Obj;  // the dots; entries 0 to 2 are used

    void Awake() override { StartSequence(Effect()); }

    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<LoadingEffect>& d);

private:
    nk::Sequence Effect();
    void Reset();
    void show(size_t dot, bool shown);
};

}  // namespace noodle
