// ScreenView: how the main camera maps the world onto a screen of pixels. The design area
// x -6.2..6.2, y -3.5..3.5 always fits without stretching and the longer side shows more; screen y
// grows downwards from the top-left corner.
#pragma once
#include "platform/core/Vec.h"

namespace nk {

class Camera;

// A rectangle of screen pixels, top-left corner and size.
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(ScreenRect, ScreenRect) = default;
};

struct ScreenView {
    Vec2 size;  // pixels
    float pixelsPerUnit = 1;
    Vec2 eye;  // the world point at the centre of the screen

    static ScreenView of(const Camera& camera, Vec2 pixels);

    Vec2 toScreen(Vec2 world) const {
        return {size.x / 2 + (world.x - eye.x) * pixelsPerUnit, size.y / 2 - (world.y - eye.y) * pixelsPerUnit};
    }
    // An upright world rectangle around `centre` on screen.
    ScreenRect toScreen(Vec2 centre, Vec2 worldSize) const {
        const Vec2 topLeft = toScreen({centre.x - worldSize.x / 2, centre.y + worldSize.y / 2});
        return {topLeft.x, topLeft.y, worldSize.x * pixelsPerUnit, worldSize.y * pixelsPerUnit};
    }
};

}  // namespace nk
