/*
 * Places a collider's box in the world and finds where a ray enters it. raycast works the box out
 * afresh from the object's position and scale on each call, then narrows one entry-to-exit span
 * axis by axis. Triggers are not filtered out here; Physics does that before calling.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Object.h"

namespace nk {

Box BoxCollider::worldBox() const {
    const Vec3 scale = object().lossyScale();
    const Vec3 mid = object().position() + center * scale;
    // Absolute scale keeps a mirrored object's size from flipping min and max; the offset above
    // keeps the sign, so it mirrors.
    const Vec3 half = size * Vec3{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)} * 0.5f;
    return {mid - half, mid + half};
}

std::optional<float> BoxCollider::raycast(const Ray& ray, float maxDistance, float grow) const {
    if (!isActiveAndEnabled()) return std::nullopt;  // a switched-off collider is not there
    // Slab test: the ray is inside the box between its latest entry and earliest exit over the axes.
    Box box = worldBox();
    if (grow != 1) {
        const Vec3 mid = (box.min + box.max) * 0.5f, half = (box.max - box.min) * 0.5f;
        const Vec3 grown{half.x * grow, half.y * grow, half.z};
        box = {mid - grown, mid + grown};
    }
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[3] = {box.min.x, box.min.y, box.min.z};
    const float hi[3] = {box.max.x, box.max.y, box.max.z};
    // Starting at 0 drops boxes behind the ray and gives 0 for a ray that starts inside.
    float enter = 0, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab never crosses its faces, and dividing by 0 could give NaN.
        if (dir[axis] == 0) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - origin[axis]) / dir[axis];
        float t1 = (hi[axis] - origin[axis]) / dir[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

}  // namespace nk
