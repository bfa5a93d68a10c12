#include "platform/render/VisiblePart.h"

#include <algorithm>
#include <cmath>

namespace nk {

namespace {

constexpr float kUpright = 1e-3f;  // pixels: corners this close share an edge

UnitRect uvBounds(const Quad& q) {
    UnitRect r{1, 1, 0, 0};
    for (const Vertex& v : q.corners) {
        r.x0 = std::min(r.x0, v.uv.x), r.y0 = std::min(r.y0, v.uv.y);
        r.x1 = std::max(r.x1, v.uv.x), r.y1 = std::max(r.y1, v.uv.y);
    }
    return r;
}

// The texture coordinates between `from` and `to` along one side, for screen positions a..b of
// that side clipped to 0..limit; false when the side is off screen.
bool clipSide(float a, float b, float ua, float ub, float limit, float& lo, float& hi) {
    const float s0 = std::max(std::min(a, b), 0.0f), s1 = std::min(std::max(a, b), limit);
    if (s1 <= s0 || a == b) return false;
    const float u0 = ua + (s0 - a) / (b - a) * (ub - ua), u1 = ua + (s1 - a) / (b - a) * (ub - ua);
    lo = std::min(u0, u1), hi = std::max(u0, u1);
    return true;
}

}  // namespace

UnitRect unionOf(UnitRect a, UnitRect b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool contains(UnitRect outer, UnitRect inner) {
    constexpr float slack = 1e-4f;
    return inner.x0 >= outer.x0 - slack && inner.y0 >= outer.y0 - slack && inner.x1 <= outer.x1 + slack &&
           inner.y1 <= outer.y1 + slack;
}

UnitRect visiblePart(const Quad* quads, int count, Vec2 screen) {
    bool any = false;
    UnitRect seen{1, 1, 0, 0}, all{1, 1, 0, 0};
    for (int i = 0; i < count; ++i) {
        const Quad& q = quads[i];
        all = unionOf(all, uvBounds(q));
        const Vertex &tl = q.corners[0], &tr = q.corners[1], &bl = q.corners[3];
        const bool upright = std::abs(tl.position.y - tr.position.y) < kUpright &&
                             std::abs(tl.position.x - bl.position.x) < kUpright;
        if (!upright) {
            seen = unionOf(seen, uvBounds(q));
            any = true;
            continue;
        }
        UnitRect part;
        if (!clipSide(tl.position.x, tr.position.x, tl.uv.x, tr.uv.x, screen.x, part.x0, part.x1)) continue;
        if (!clipSide(tl.position.y, bl.position.y, tl.uv.y, bl.uv.y, screen.y, part.y0, part.y1)) continue;
        seen = any ? unionOf(seen, part) : part;
        any = true;
    }
    return any ? seen : all;
}

}  // namespace nk
