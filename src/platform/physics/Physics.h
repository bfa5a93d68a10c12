// Physics: ray casts against the scene's colliders, and the trigger-enter events of frame step 9.
//
// A ray cast returns the nearest enabled, non-trigger collider on an active object. Boxes at the
// same distance (a flat 2D scene has many) go to the one drawn on top: the higher sortingOrder of
// the object's SpriteRenderer (no renderer counts as 0), then the later-created collider.
//
// Trigger enters: each check compares the (trigger, other) pairs overlapping now with those of the
// last check. New pairs are all collected first and delivered after, so a receiver that destroys
// a collider cannot disturb the walk; a pair whose trigger or other was destroyed by an earlier
// delivery is skipped. A collider that is destroyed, disabled or on an inactive object leaves the
// pair set, so it reports again when it comes back overlapping.
#pragma once
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/render/Camera.h"

namespace nk {

class World;
class BoxCollider;
class Object;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0;
    Vec3 point;
};

class Physics {
public:
    explicit Physics(World& world) : world_(world) {}
    // The nearest non-trigger collider on the ray within maxDistance; with `under`, only colliders
    // on that object or below it count.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = 1e8f, const Object* under = nullptr) const;
    // What a finger on the ray takes: the nearest collider the ray meets, or, with bigger targets,
    // a collider in front of that whose grown box the ray meets. A point that grown boxes share
    // goes to the box nearest to it, so neighbours stay apart; a point on a box stays its own.
    std::optional<RaycastHit> pick(const Ray& ray, const Object* under = nullptr) const;
    // Bigger targets: every collider takes the finger up to `scale` (1 to 1.5) times its width and
    // height around its middle, for pick; the art and the boxes themselves do not change.
    void setTargetScale(float scale);
    float targetScale() const { return targetScale_; }
    // Frame step 9: every (trigger, other) pair that started to overlap this frame reports once.
    void deliverTriggerEnters();

private:
    float targetScale_ = 1;
    // Weak refs, so a collider made where a destroyed one lived is never taken for it.
    struct Overlap {
        Ref<BoxCollider> trigger, other;
    };

    World& world_;
    std::vector<Overlap> overlapping_;  // as of the last check
};

}  // namespace nk
