// SpritePieces: which parts of a sprite's picture land where on the sprite. A fill keeps only the
// left part; a texture offset slides the picture and wraps it round, so the sprite shows up to four
// pieces of it. Both rectangles are fractions of the sprite, 0..1 from the top-left corner.
#pragma once
#include <array>

#include "platform/core/Vec.h"

namespace nk {

struct UnitRect {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    friend bool operator==(UnitRect, UnitRect) = default;
};

struct SpritePiece {
    UnitRect place;   // where on the sprite
    UnitRect source;  // which part of the picture
};

struct SpritePieces {
    std::array<SpritePiece, 4> items;
    int count = 0;
    const SpritePiece* begin() const { return items.data(); }
    const SpritePiece* end() const { return items.data() + count; }
};

// `fill` 0..1 of the width from the left; `offset` as MaterialTable gives it (x moves the picture
// left, y moves it down).
SpritePieces spritePieces(float fill, Vec2 offset);

}  // namespace nk
