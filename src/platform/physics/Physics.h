// Physics: ray casts against the scene's colliders, and the trigger-enter events of frame step 9.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/core/Vec.h"
#include "platform/render/Camera.h"

namespace nk {

class World;
class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0;
    Vec3 point;
};

class Physics {
public:
    explicit Physics(World& world) : world_(world) {}
    // The nearest non-trigger collider on the ray within maxDistance.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = 1e8f) const;
    // Frame step 9: every (trigger, other) pair that started to overlap this frame reports once.
    void deliverTriggerEnters();

private:
    World& world_;
    std::set<std::pair<uint64_t, uint64_t>> overlapping_;  // creation indexes of (trigger, other)
};

}  // namespace nk
