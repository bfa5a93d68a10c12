/*
 * Copies the camera's position and scale into plain values, so a view already made ignores later
 * camera moves.
 */
#include "platform/render/ScreenView.h"

#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace nk {

ScreenView ScreenView::of(const Camera& camera, Vec2 pixels) {
    const Vec3 eye = camera.object().position();
    return {pixels, Camera::pixelsPerUnit(pixels), {eye.x, eye.y}};
}

}  // namespace nk
