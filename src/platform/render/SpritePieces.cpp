#include "platform/render/SpritePieces.h"

#include <algorithm>
#include <cmath>

namespace nk {

namespace {

struct Span {
    float place0, place1, source0, source1;
};

// Along one axis: the sprite shows 0..end, and the point u shows the picture at frac(u + shift).
// The picture's seam falls at u = 1 - shift, cutting the span in two.
int spans(float end, float shift, std::array<Span, 2>& out) {
    shift -= std::floor(shift);
    const float seam = shift > 0 ? 1 - shift : 1;
    int n = 0;
    const float first = std::min(end, seam);
    if (first > 0) out[size_t(n++)] = {0, first, shift, shift + first};
    if (end > seam) out[size_t(n++)] = {seam, end, 0, end - seam};
    return n;
}

}  // namespace

SpritePieces spritePieces(float fill, Vec2 offset) {
    std::array<Span, 2> xs{}, ys{};
    const int nx = spans(std::clamp(fill, 0.0f, 1.0f), offset.x, xs);
    const int ny = spans(1, -offset.y, ys);  // screen rows grow downwards
    SpritePieces pieces;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const Span& x = xs[size_t(i)];
            const Span& y = ys[size_t(j)];
            pieces.items[size_t(pieces.count++)] = {{x.place0, y.place0, x.place1, y.place1},
                                                    {x.source0, y.source0, x.source1, y.source1}};
        }
    return pieces;
}

}  // namespace nk
