// Shake: shakes its object once, `tym` seconds after it is created: a swing of 20 degrees that settles
// back while the object hops twice on the spot, like a pot lid lifted by the steam.
#pragma once
#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace noodle {

class Shake : public nk::Component {
public:
    float tym = 0;  // seconds before the shake

    void Awake() override { Invoke("Effect", tym); }

    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<Shake>& d);

private:
    void Effect();
};

}  // namespace noodle
