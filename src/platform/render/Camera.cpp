/*
 * Converts between screen pixels and world units with one scale for both axes, reading the screen
 * size and the object's position afresh on each call, so no state goes stale when the window or
 * camera changes.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/World.h"

namespace nk {

// The smaller ratio wins so both design extents fit: 1240 by 1400 pixels gives min(100, 200) =
// 100, and the spare height shows more world.
float Camera::pixelsPerUnit(Vec2 screen) {
    return std::min(screen.x / (2 * kDesignHalfWidth), screen.y / (2 * kDesignHalfHeight));
}

Vec2 Camera::halfExtents() const {
    const Vec2 screen = world().screenSize();
    const float ppu = pixelsPerUnit(screen);
    return {screen.x / ppu / 2, screen.y / ppu / 2};
}

Vec3 Camera::screenToWorldPoint(Vec2 screen, float depth) const {
    const Vec2 size = world().screenSize();
    const float ppu = pixelsPerUnit(size);
    const Vec3 eye = object().position();
    return {eye.x + (screen.x - size.x / 2) / ppu, eye.y - (screen.y - size.y / 2) / ppu, depth};
}

Vec2 Camera::worldToScreenPoint(Vec3 p) const {
    const Vec2 size = world().screenSize();
    const float ppu = pixelsPerUnit(size);
    const Vec3 eye = object().position();
    return {size.x / 2 + (p.x - eye.x) * ppu, size.y / 2 - (p.y - eye.y) * ppu};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    Vec3 origin = screenToWorldPoint(screen);
    // Replaces the default depth of 0 so the ray starts at the camera.
    origin.z = kDepth;
    return {origin, {0, 0, 1}};
}

}  // namespace nk
