/*
 * Moves and scales an object so that its reference frame fits the main camera's view; without a
 * camera or a usable size the object stays as it is.
 */
#include "platform/render/UiCanvas.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace nk {

float UiCanvas::unitSize() const {
    const Camera* camera = world().mainCamera();
    if (!camera || referenceSize.x <= 0 || referenceSize.y <= 0) return 0;
    const Vec2 half = camera->halfExtents();
    // The smaller ratio fits both sides: a 16 x 9 view gives 16/1920 = 9/1080 = 1/120.
    return std::min(2 * half.x / referenceSize.x, 2 * half.y / referenceSize.y);
}

void UiCanvas::follow() {
    const Camera* camera = world().mainCamera();
    const float unit = unitSize();
    if (!camera || unit <= 0) return;
    const Vec3 eye = camera->object().position();
    object().setPosition({eye.x, eye.y, object().position().z});
    object().setLocalScale({unit, unit, 1});
}

}  // namespace nk
