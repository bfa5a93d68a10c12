// The small moves every cooking step's sequences are written in: an item's renderer, its pour (the
// particle effect of its first child), its animation on or off, a turn about the depth axis over
// 1 s, a hop to a place (height 2, 1 s), and coins to the counter.
#pragma once
#include "economy/ScoreHandling.h"
#include "platform/core/Object.h"
#include "platform/motion/MotionEngine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"

namespace noodle::step {

inline nk::SpriteRenderer* rendererOf(nk::Object* o) { return o ? o->getComponent<nk::SpriteRenderer>() : nullptr; }

inline nk::ParticleSystem* pourOf(nk::Object* item) { return item->child(0)->getComponent<nk::ParticleSystem>(); }

inline void animate(nk::Object* o, bool on) { o->getComponent<nk::SpriteAnimation>()->setEnabled(on); }

inline void rotateTo(nk::Object* o, float z) {
    nk::Tween::RotateTo(o, {.z = z, .time = 1, .ease = nk::Ease::linear, .local = true});
}

inline void hopTo(nk::Object* o, nk::Vec3 place) {
    nk::Motion::LocalJump(o, place, {.jumpPower = 2, .numJumps = 1, .duration = 1});
}

inline void addScore(int coins) { ScoreHandling::instance->AddScore(coins); }

}  // namespace noodle::step
