#include "platform/render/Outline.h"

namespace nk {

Outline Outline::of(UnitRect r) {
    Outline o;
    o.add({-1, 0, -r.x0});
    o.add({1, 0, r.x1});
    o.add({0, -1, -r.y0});
    o.add({0, 1, r.y1});
    return o;
}

void Outline::add(HalfPlane plane) {
    if (count < int(planes.size())) planes[size_t(count++)] = plane;
}

Outline Outline::inPicture(UnitRect part) const {
    // A texture point t is the picture point p = part.x0 + t·width: t = (p - part.x0) / width.
    const float w = part.x1 - part.x0, h = part.y1 - part.y0;
    Outline o;
    for (int i = 0; i < count; ++i) {
        const HalfPlane& p = planes[size_t(i)];
        o.add({p.a / w, p.b / h, p.c + p.a * part.x0 / w + p.b * part.y0 / h});
    }
    return o;
}

Polygon cutQuad(const Quad& quad, const Outline& keep, UnitRect frame) {
    Polygon out;
    const Vertex &tl = quad.corners[0], &tr = quad.corners[1], &bl = quad.corners[3];
    const float du = tr.uv.x - tl.uv.x, dv = bl.uv.y - tl.uv.y;
    if (du == 0 || dv == 0) return out;
    // The quad is the picture's rectangle mapped without bending: any (u, v) has one place.
    const Vec2 origin = tl.position, originUv = tl.uv, alongU = (tr.position - tl.position) * (1 / du),
               alongV = (bl.position - tl.position) * (1 / dv);

    // Clip the quad's own rectangle of texture coordinates, one half-plane at a time.
    std::array<Vec2, 20> points{}, next{};
    int n = 0;
    for (const Vertex& v : quad.corners) points[size_t(n++)] = v.uv;
    for (int i = 0; i < keep.count && n > 0; ++i) {
        const HalfPlane& p = keep.planes[size_t(i)];
        auto inside = [&](Vec2 q) { return p.a * q.x + p.b * q.y - p.c; };  // <= 0 inside
        int m = 0;
        for (int j = 0; j < n; ++j) {
            const Vec2 a = points[size_t(j)], b = points[size_t((j + 1) % n)];
            const float fa = inside(a), fb = inside(b);
            if (fa <= 0 && m < int(next.size())) next[size_t(m++)] = a;
            if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0))
                if (m < int(next.size())) next[size_t(m++)] = a + (b - a) * (fa / (fa - fb));
        }
        points = next;
        n = m;
    }
    if (n < 3) return out;
    const float sx = 1 / (frame.x1 - frame.x0), sy = 1 / (frame.y1 - frame.y0);
    for (int i = 0; i < n; ++i) {
        const Vec2 uv = points[size_t(i)];
        out.corners[size_t(i)] = {origin + alongU * (uv.x - originUv.x) + alongV * (uv.y - originUv.y),
                                  {(uv.x - frame.x0) * sx, (uv.y - frame.y0) * sy}};
    }
    out.count = n;
    return out;
}

}  // namespace nk
