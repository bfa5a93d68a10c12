#include "interaction/dg.h"

#include <vector>

#include "interaction/DropTarget.h"
#include "interaction/SceneObjects.h"
#include "interaction/WhileHeld.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

namespace {
constexpr int kHeldSortingOrder = 50;  // drawn above everything while held
}  // namespace

void dg::Start() {
    myPos = object().localPosition();
    if (auto* renderer = object().getComponent<nk::SpriteRenderer>()) Sortorder = renderer->sortingOrder;
}

void dg::OnPointerDown() {
    held_ = true;
    offset = object().position() - pointerWorldPoint();
    setSortingOrder(kHeldSortingOrder);
    // Caught while still hopping home: the hop stops, or it would pull the item from under the finger.
    caughtMidHop_ = nk::Motion::Count(&object()) > 0;
    nk::Motion::Kill(&object());
    nk::Tween::Pause(&object());
    const WhileHeld* step = world().findComponent<WhileHeld>();
    for (int n = 0; n < (step ? step->pickUpSounds : 1); ++n) playPickUpSound(world());
    if (step) step->switchHints(object(), true);
    ActionDownEvent.raise();
}

void dg::OnPointerDrag() {
    // The item became draggable under a finger that was already down on it: that is its pick-up.
    if (!held_) OnPointerDown();
    nk::Vec3 p = pointerWorldPoint() + offset;
    p.z = 0;
    object().setPosition(p);

    // Movement check: remember a reference position, and forget it once the item has moved off it.
    if (flag1 == 0) {
        Pos = object().position();
        flag1 = 1;
    }
    if (object().position() != Pos) {
        flag1 = 0;
        flag2 = 0;
    }
    ActionMoveEvent.raise();
}

void dg::OnPointerUp() {
    if (!held_) return;  // a finger lifted from an item that was never picked up
    if (caughtMidHop_ && takenWhereLetGo()) return;
    held_ = false;
    world().input().cursorVisible = true;
    setSortingOrder(Sortorder);
    nk::Tween::Resume(&object());
    nk::Motion::LocalJump(&object(), {myPos.x, myPos.y, 0}, {.jumpPower = 2, .numJumps = 1, .duration = 0.8f});
    if (const WhileHeld* step = world().findComponent<WhileHeld>()) step->switchHints(object(), false);
    ActionUpEvent.raise();
}

// An item caught on its hop home may have been inside its target all along, where no new entry comes:
// letting go there counts as the drop it would have been.
bool dg::takenWhereLetGo() {
    caughtMidHop_ = false;
    auto* mine = object().getComponent<nk::BoxCollider>();
    if (!mine || !mine->isActiveAndEnabled()) return false;
    const nk::Box box = mine->worldBox();
    std::vector<nk::BoxCollider*> targets;
    for (nk::Component* c : world().components())
        if (auto* t = dynamic_cast<nk::BoxCollider*>(c); t && t != mine && t->isTrigger && t->isActiveAndEnabled() &&
                                                          t->object().getComponent<DropTarget>() &&
                                                          t->worldBox().overlaps(box))
            targets.push_back(t);
    for (nk::BoxCollider* t : targets) {
        for (auto& c : t->object().components())
            if (dynamic_cast<DropTarget*>(c.get())) c->OnTriggerEnter(mine);
        if (destroyed()) return true;  // taken: the target ended the drag
    }
    return false;
}

// Pointer events only come while there is a main camera.
nk::Vec3 dg::pointerWorldPoint() const {
    return world().mainCamera()->screenToWorldPoint(world().input().pointer.position, screenPoint.z);
}

void dg::setSortingOrder(int order) {
    if (auto* renderer = object().getComponent<nk::SpriteRenderer>()) renderer->sortingOrder = order;
}

}  // namespace noodle
