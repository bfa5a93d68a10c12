#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace nk {

namespace {

int sortingOrderOf(const Object& object) {
    const auto* renderer = object.getComponent<SpriteRenderer>();
    return renderer ? renderer->sortingOrder : 0;
}

// Keeps the box beside its collider, so it is worked out once and not again for each pair.
struct Placed {
    BoxCollider* collider;
    Box box;
};

bool isUnder(const Object& object, const Object& root) {
    for (const Object* o = &object; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// Colliders taking part this frame, in creation order, with their world boxes.
std::vector<Placed> activeColliders(const World& world) {
    std::vector<Placed> placed;
    for (BoxCollider* box : world.componentsOf<BoxCollider>())
        if (box->isActiveAndEnabled()) placed.push_back({box, box->worldBox()});
    return placed;
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, const Object* under) const {
    std::optional<RaycastHit> best;
    int bestOrder = 0;
    for (BoxCollider* box : world_.componentsOf<BoxCollider>()) {
        if (box->isTrigger || !box->isActiveAndEnabled()) continue;
        if (under && !isUnder(box->object(), *under)) continue;
        const std::optional<float> distance = box->raycast(ray, maxDistance);
        if (!distance) continue;
        const int order = sortingOrderOf(box->object());
        // Walking in creation order, `>=` lets the later-created box win a full tie.
        if (!best || *distance < best->distance || (*distance == best->distance && order >= bestOrder)) {
            best = RaycastHit{box, *distance, ray.origin + ray.direction * *distance};
            bestOrder = order;
        }
    }
    return best;
}

void Physics::setTargetScale(float scale) { targetScale_ = std::clamp(scale, 1.0f, 1.5f); }

std::optional<RaycastHit> Physics::pick(const Ray& ray, const Object* under) const {
    const std::optional<RaycastHit> exact = raycast(ray, 1e8f, under);
    if (targetScale_ <= 1) return exact;
    // Only a box in front of what the ray meets may take the finger from it (a button over its card,
    // not a button under a pop-up's veil); boxes at one depth leave each other's points alone.
    constexpr float kInFront = 0.05f;
    const float before = exact ? exact->distance - kInFront : 1e8f;
    std::optional<RaycastHit> best;
    float bestGap = 0;
    for (BoxCollider* box : world_.componentsOf<BoxCollider>()) {
        if (box->isTrigger || !box->isActiveAndEnabled() || (exact && box == exact->collider)) continue;
        if (under && !isUnder(box->object(), *under)) continue;
        const std::optional<float> distance = box->raycast(ray, before, targetScale_);
        if (!distance) continue;
        const Vec3 at = ray.origin + ray.direction * *distance;
        const Box b = box->worldBox();
        const float gap = std::hypot(std::max({b.min.x - at.x, 0.0f, at.x - b.max.x}),
                                     std::max({b.min.y - at.y, 0.0f, at.y - b.max.y}));
        if (!best || gap < bestGap || (gap == bestGap && *distance < best->distance)) {
            best = RaycastHit{box, *distance, at};
            bestGap = gap;
        }
    }
    return best ? best : exact;
}

void Physics::deliverTriggerEnters() {
    std::set<std::pair<const BoxCollider*, const BoxCollider*>> before;
    // Pairs with either side gone drop out here, so `before` holds no stale pointers.
    for (const Overlap& o : overlapping_)
        if (BoxCollider* trigger = o.trigger.get())
            if (BoxCollider* other = o.other.get()) before.emplace(trigger, other);

    const std::vector<Placed> colliders = activeColliders(world_);
    std::vector<Overlap> now;
    std::vector<std::pair<BoxCollider*, BoxCollider*>> started;
    for (const Placed& trigger : colliders) {
        if (!trigger.collider->isTrigger) continue;
        // Other triggers are included, so two overlapping triggers make two pairs and each hears
        // of the other.
        for (const Placed& other : colliders) {
            // Skips the trigger itself as well as other colliders on its object.
            if (&other.collider->object() == &trigger.collider->object()) continue;
            // Touching counts: spans 0..1 and 1..2 overlap.
            if (!trigger.box.overlaps(other.box)) continue;
            now.push_back({trigger.collider, other.collider});
            if (!before.contains({trigger.collider, other.collider}))
                started.emplace_back(trigger.collider, other.collider);
        }
    }
    // Stored before any receiver runs, so whatever receivers move or create is first seen by the
    // next check.
    overlapping_ = std::move(now);

    for (auto [trigger, other] : started) {
        if (trigger->destroyed() || other->destroyed()) continue;
        // Copy: a receiver may add components to the object.
        std::vector<Component*> receivers;
        for (auto& c : trigger->object().components()) receivers.push_back(c.get());
        // Disabled components hear it too, so a behaviour can switch itself on in response.
        for (Component* c : receivers)
            if (!c->destroyed()) c->OnTriggerEnter(other);
    }
}

}  // namespace nk
