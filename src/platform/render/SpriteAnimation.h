// SpriteAnimation: a looping animation that the game switches on and off by enabling the component:
// sprite frames at a frame rate, and/or a small keyframed wiggle (turn), bob (move up and down),
// pulse (scale) or flicker (opacity) about the object's resting state. Disabling restores the rest.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"

namespace nk {

class SpriteAnimation : public Component {
public:
    std::vector<Sprite> frames;  // empty: no frame swapping
    float frameRate = 8;
    float wiggle = 0;            // degrees either side
    float bob = 0;               // world units up and down
    float pulse = 0;             // scale change, 0.1 = 10 %
    float flicker = 0;           // opacity dip, 0..1
    float period = 0.5f;         // seconds of one wiggle/bob/pulse/flicker cycle

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    static void describe(Describe<SpriteAnimation>& d);

private:
    double startTime_ = 0;  // game time of OnEnable
    Sprite restSprite_;
    Vec3 restPosition_, restEuler_, restScale_;
    float restAlpha_ = 1;
};

}  // namespace nk
