/*
 * Finds how far right an object must go to leave the view, measuring the leftmost collider edge in
 * its whole subtree against the camera's right edge.
 */
#include "interaction/OffScreen.h"

#include <algorithm>
#include <limits>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace noodle {

namespace {

constexpr float kBeyond = 0.5f;  // world units past the edge

float leftmostCollider(const nk::Object& o, float left) {
    if (const auto* box = o.getComponent<nk::BoxCollider>()) left = std::min(left, box->worldBox().min.x);
    for (size_t i = 0; const nk::Object* child = o.child(i); ++i) left = leftmostCollider(*child, left);
    return left;
}

}  // namespace

float xPastTheRightEdge(const nk::Object& object) {
    const nk::Camera* camera = object.world().mainCamera();
    const float left = leftmostCollider(object, std::numeric_limits<float>::max());
    // The float maximum comes back unchanged only when the subtree has no collider.
    if (!camera || left == std::numeric_limits<float>::max()) return object.localPosition().x;
    const float edge = camera->object().position().x + camera->halfExtents().x;
    const nk::Vec3 at = object.position();
    // Object at 2, leftmost edge at -1, view edge at 8: x becomes 11.5, a shift of 9.5 that leaves
    // the leftmost edge at 8.5.
    return object.worldToLocalPoint({at.x + edge + kBeyond - left, at.y, at.z}).x;
}

}  // namespace noodle
