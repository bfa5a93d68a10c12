#include "platform/render/SpriteAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace nk {

// Only what the animation drives is captured and put back: an object that merely swaps frames can
// still be dragged or tweened, and disabling it does not pull it back.

void SpriteAnimation::OnEnable() {
    startTime_ = world().time().time;
    Object& o = object();
    restPosition_ = o.localPosition();
    restEuler_ = o.localEulerAngles();
    restScale_ = o.localScale();
    if (auto* renderer = o.getComponent<SpriteRenderer>()) {
        restSprite_ = renderer->sprite;
        restAlpha_ = renderer->color.a;
    }
    Update();  // the first frame shows at once
}

void SpriteAnimation::Update() {
    const double clock = world().time().time - startTime_;
    Object& o = object();
    auto* renderer = o.getComponent<SpriteRenderer>();
    if (renderer && !frames.empty() && frameRate > 0) {
        // The clock is a sum of frame steps: allow for a hair under a frame boundary.
        const auto frame = size_t(std::floor(clock * frameRate + 1e-6));
        renderer->sprite = frames[frame % frames.size()];
    }
    if (period <= 0) return;
    const double turn = 2 * std::numbers::pi * clock / double(period);
    const auto wave = float(std::sin(turn));
    if (wiggle != 0) o.setLocalEulerAngles({restEuler_.x, restEuler_.y, restEuler_.z + wiggle * wave});
    if (bob != 0) {
        Vec3 p = o.localPosition();
        p.y = restPosition_.y + bob * wave;
        o.setLocalPosition(p);
    }
    if (pulse != 0) o.setLocalScale(restScale_ * (1 + pulse * wave));
    // A dip from the resting opacity and back, never brighter than at rest.
    if (flicker != 0 && renderer) renderer->color.a = restAlpha_ * (1 - flicker * float(1 - std::cos(turn)) / 2);
}

void SpriteAnimation::OnDisable() {
    Object& o = object();
    auto* renderer = o.getComponent<SpriteRenderer>();
    if (renderer && !frames.empty()) renderer->sprite = restSprite_;
    if (renderer && flicker != 0) renderer->color.a = restAlpha_;
    if (wiggle != 0) o.setLocalEulerAngles(restEuler_);
    if (bob != 0) {
        Vec3 p = o.localPosition();
        p.y = restPosition_.y;
        o.setLocalPosition(p);
    }
    if (pulse != 0) o.setLocalScale(restScale_);
}

void SpriteAnimation::describe(Describe<SpriteAnimation>& d) {
    d.field("frames", &SpriteAnimation::frames);
    d.field("frameRate", &SpriteAnimation::frameRate);
    d.field("wiggle", &SpriteAnimation::wiggle);
    d.field("bob", &SpriteAnimation::bob);
    d.field("pulse", &SpriteAnimation::pulse);
    d.field("flicker", &SpriteAnimation::flicker);
    d.field("period", &SpriteAnimation::period);
}

}  // namespace nk
