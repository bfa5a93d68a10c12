// Camera: the orthographic camera looking along +z from z = -10. It fits the design area
// x -6.2..6.2, y -3.5..3.5 (see Stage) into any window without stretching; the longer side shows more.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/render/Stage.h"

namespace nk {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
};

class Camera : public Component {
public:
    static constexpr float kDesignHalfWidth = Stage::kDesignHalfWidth;
    static constexpr float kDesignHalfHeight = Stage::kDesignHalfHeight;
    static constexpr float kDepth = -10.0f;

    // Pixels per world unit for a screen of this size.
    static float pixelsPerUnit(Vec2 screen);
    // Screen pixel to world point; the result's z is `depth` (the camera sits at z = -10).
    Vec3 screenToWorldPoint(Vec2 screen, float depth = 0) const;
    Vec2 worldToScreenPoint(Vec3 world) const;
    // The ray from the camera through a screen point, along +z.
    Ray screenPointToRay(Vec2 screen) const;
    // Half the visible width and height in world units.
    Vec2 halfExtents() const;
};

}  // namespace nk
