// Balloon: a balloon of the balloon game, on each template (and so on each copy). It rises at
// `riseSpeed` and sways `swayWidth` to either side and back every `swayTime` seconds, on real time
// as its spawner does, so a stopped game clock does not leave balloons piling up at the bottom
// (while the game is paused, as under an ad, it holds). When its button goes down it pops: the
// `popSound`, the `burst` of particles where it was, and it is gone. The button itself pays the coin
// (its `TouchDown` calls the spawner's `OnClickBaloon`).
#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"
#include "platform/render/ParticleSystem.h"

namespace noodle {

class Balloon : public nk::Component {
public:
    float riseSpeed = 1.2f;  // world units a second
    float swayWidth = 0.25f;
    float swayTime = 3;
    nk::Ref<nk::AudioSource> popSound;
    nk::Ref<nk::ParticleSystem> burst;

    void Start() override;
    void Update() override;

    void Pop();

    static void describe(nk::Describe<Balloon>& d);

private:
    float startX = 0;
    float phase = 0;  // where in its sway it began, so the balloons do not sway in step
    double age = 0;
};

}  // namespace noodle
