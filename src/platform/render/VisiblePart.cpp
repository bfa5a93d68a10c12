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

bool cutQuad(Quad& quad, UnitRect keep, UnitRect part) {
    const Vertex &tl = quad.corners[0], &tr = quad.corners[1], &bl = quad.corners[3];
    const float du = tr.uv.x - tl.uv.x, dv = bl.uv.y - tl.uv.y;
    if (du == 0 || dv == 0) return false;
    const UnitRect have = uvBounds(quad);
    const UnitRect cut{std::max(have.x0, keep.x0), std::max(have.y0, keep.y0), std::min(have.x1, keep.x1),
                       std::min(have.y1, keep.y1)};
    if (cut.x1 <= cut.x0 || cut.y1 <= cut.y0) return false;
    // The quad is the picture's rectangle mapped without bending: any (u, v) has one place.
    // Copies: the corners are rewritten below.
    const Vec2 origin = tl.position, originUv = tl.uv, alongU = (tr.position - tl.position) * (1 / du),
               alongV = (bl.position - tl.position) * (1 / dv);
    auto place = [=](float u, float v) { return origin + alongU * (u - originUv.x) + alongV * (v - originUv.y); };
    const float sx = 1 / (part.x1 - part.x0), sy = 1 / (part.y1 - part.y0);
    // The corners keep their order, so a mirrored quad stays mirrored.
    const float u0 = du > 0 ? cut.x0 : cut.x1, u1 = du > 0 ? cut.x1 : cut.x0;
    const float v0 = dv > 0 ? cut.y0 : cut.y1, v1 = dv > 0 ? cut.y1 : cut.y0;
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        quad.corners[size_t(i)] = {place(us[i], vs[i]), {(us[i] - part.x0) * sx, (vs[i] - part.y0) * sy}};
    return true;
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
