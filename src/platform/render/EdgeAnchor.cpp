/*
 * Shifts the object's local position by the camera's half extents beyond the design's, times side.
 */
#include "platform/render/EdgeAnchor.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Stage.h"

namespace nk {

void EdgeAnchor::Awake() {
    designPlace_ = object().localPosition();
    follow();
}

void EdgeAnchor::follow() {
    const Camera* camera = world().mainCamera();
    if (!camera) return;
    const Vec2 extra = camera->halfExtents() - Vec2{Stage::kDesignHalfWidth, Stage::kDesignHalfHeight};
    // Counted from designPlace_, not from the current position, so calling this every frame does
    // not add up.
    object().setLocalPosition({designPlace_.x + side.x * extra.x, designPlace_.y + side.y * extra.y, designPlace_.z});
}

}  // namespace nk
