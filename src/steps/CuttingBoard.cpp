/*
 * Moves and pictures for a cutting step, kept free of state of their own: every function works on
 * the objects passed in, so the order of calls is the caller's duty. A step dresses the pieces and
 * readies the knife first, then pairs showSlice with a later takeSlice for each cut, and ends with
 * clearTheBoard.
 */
#include "steps/CuttingBoard.h"

#include "effects/jellyeffect.h"
#include "interaction/dg.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"

namespace noodle::cutting {

namespace {

constexpr nk::JumpDef kHop{.jumpPower = 1, .numJumps = 1, .duration = 1};

void setPicture(nk::Object* o, nk::Sprite picture) {
    if (auto* renderer = o->getComponent<nk::SpriteRenderer>()) renderer->sprite = picture;
}

}  // namespace

void dressPieces(nk::Object* whole, const std::vector<nk::Ref<nk::Object>>& slices, nk::Sprite wholePicture,
                 nk::Sprite slicePicture) {
    setPicture(whole, wholePicture);
    for (size_t k = 1; k < slices.size(); ++k)
        if (nk::Object* slice = slices[k].get()) setPicture(slice, slicePicture);
}

void readyKnife(nk::Object* knife) {
    knife->addComponent<dg>();
    knife->addComponent<jellyeffect>();
}

void showSlice(nk::Object* slice) {
    if (auto* renderer = slice->getComponent<nk::SpriteRenderer>()) renderer->setEnabled(true);
}

// The mask's step is relative to where it stands at the call, so one call per cut matters: eight
// calls carry it 1.6 to the left, and a repeated call for the same slice would hide an extra
// strip.
void takeSlice(nk::Object* slice, const nk::Object* place, nk::Object* mask) {
    const nk::Vec3 to = place->localPosition();
    nk::Motion::LocalJump(slice, to, kHop);
    nk::Tween::MoveTo(
        mask, {.x = mask->localPosition().x - 0.2f, .y = -0.66f, .time = 0, .ease = nk::Ease::linear, .local = true});
}

void clearTheBoard(nk::Object* whole, nk::Object* mask, nk::Object* knife) {
    nk::World& world = knife->world();
    // A second choice gave the knife a second handle: it loses them all.
    while (dg* handle = knife->getComponent<dg>()) world.destroy(handle);
    if (auto* collider = knife->getComponent<nk::BoxCollider>()) world.destroy(collider);
    mask->setParent(whole);
    nk::Motion::LocalJump(whole, {-8.4f, -0.06f, 0}, kHop);
    // Tweens on the knife end before its jump starts, so that the two do not move it at once.
    nk::Tween::Stop(knife);
    nk::Motion::LocalJump(knife, {3.28f, -1.02f, 0}, kHop);
}

}  // namespace noodle::cutting
