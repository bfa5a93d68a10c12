// MiniGame1: the spawner of the balloon game. Once its scene has started it lets a balloon go every
// one to two seconds of real time (a stopped game clock does not stop it), a copy of one of the
// templates `AllFruit[1]`, `AllFruit[2]`, ... at a random place along its own collider's width
// (stretched with a window wider than the design area, and clear of the home button), at its own
// height. Entry 0 is never copied. A press on a balloon pays 1 coin: the balloon's button
// calls `OnClickBaloon` with its number, while the balloon itself pops (see Balloon.h).
//
// The templates stay where they are: a press pops the balloon under the finger, not the template it
// was copied from, so every colour keeps coming. Escape goes home to the menu, as the home button does. A template that has gone anyway (removed by other
// code) is left out of the draw, and the spawning goes on with the others.
#pragma once
#include <utility>
#include <vector>

#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sequence/Sequence.h"

namespace noodle {

class MiniGame1 : public nk::Component {
public:
    std::vector<nk::Ref<nk::Object>> AllFruit;  // the balloon templates, inactive in the scene; 0 unused

    void Awake() override;
    void Start() override;
    void Update() override;

    void home();  // back to the menu
    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<MiniGame1>& d);

private:
    nk::Sequence MiniGame(float tym);
    void OnClickBaloon(int no);
    void releaseBalloon();
    std::pair<float, float> span() const;  // world x balloons start between, in this window

    nk::Ref<nk::BoxCollider> coll;
    float x1 = 0;  // the span balloons start along, world x
    float x2 = 0;
    bool leaving_ = false;  // home is on its way: a second Escape asks for nothing more
};

}  // namespace noodle
