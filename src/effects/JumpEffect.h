// JumpEffect: a shelf of items of which one hops on the spot every 3 to 4 seconds, the first after 1
// to 2. Items 1 to 5 of `AllItems` take turns at random; entry 0 never hops.
#pragma once
#include <vector>

#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"

namespace noodle {

class JumpEffect : public nk::Component {
public:
    static constexpr int Hoppers = 5;  // entries 1 to 5 hop
    std::vector<nk::Ref<nk::Object>> AllItems;

    void Awake() override;

    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<JumpEffect>& d);

private:
    void JumpingEffect();
    void TymRandom();
};

}  // namespace noodle
