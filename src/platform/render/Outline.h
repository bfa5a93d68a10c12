// Outline: a convex shape in a picture's texture coordinates, as up to twelve half-planes, round
// the pixels of the picture that show (an octagon fits a disc, a star or a triangle far closer
// than their square), so a sprite is filled only there; and the cut of a quad to it.
#pragma once
#include <array>

#include "platform/render/DrawList.h"
#include "platform/render/SpritePieces.h"

namespace nk {

// The points (u, v) with a·u + b·v <= c.
struct HalfPlane {
    float a = 0, b = 0, c = 0;
};

struct Outline {
    std::array<HalfPlane, 12> planes{};
    int count = 0;  // none: everything

    static Outline of(UnitRect rect);
    void add(HalfPlane plane);
    // The same shape seen from a picture whose texture (0..1 here) holds its `part`.
    Outline inPicture(UnitRect part) const;
};

struct Polygon {
    std::array<Vertex, 20> corners{};
    int count = 0;  // convex, in order round it; fewer than three: nothing to draw
};

// The part of the quad that lies inside `keep` (both in the picture's texture coordinates), with
// its texture coordinates then given as fractions of `frame`, the part a texture holds.
Polygon cutQuad(const Quad& quad, const Outline& keep, UnitRect frame);

}  // namespace nk
