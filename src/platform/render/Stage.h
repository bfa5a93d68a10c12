// Stage: the window shapes the game is made for, in world units around the camera, so scene files,
// art and tests share one set of numbers. The design area is on screen at every shape; the shapes
// run from 4:3 (the tallest view) to 32:9 (the widest), and a backdrop covers the most any of them
// shows. Something parked off stage sits outside that, at x ±14.
#pragma once
#include <cmath>

#include "platform/core/Vec.h"

namespace nk {

struct Stage {
    // Always visible: the camera fits it into any window without stretching.
    static constexpr float kDesignHalfWidth = 6.2f;
    static constexpr float kDesignHalfHeight = 3.5f;
    static constexpr float kWidestAspect = 32.0f / 9.0f;
    static constexpr float kTallestAspect = 4.0f / 3.0f;
    // The most a supported window shows around the camera: the widest shape's width (x ±12.44) and
    // the tallest shape's height (y ±4.65).
    static constexpr Vec2 kShownHalfSize{kDesignHalfHeight * kWidestAspect, kDesignHalfWidth / kTallestAspect};
    // Where a scene parks what must not be seen or touched yet.
    static constexpr float kOffStageX = 14.0f;

    // A point some supported window shape shows when the camera looks at `eye`.
    static bool shows(Vec2 eye, Vec2 point) {
        return std::abs(point.x - eye.x) <= kShownHalfSize.x && std::abs(point.y - eye.y) <= kShownHalfSize.y;
    }
};

}  // namespace nk
