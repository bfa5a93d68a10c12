// VisiblePart: which part of a picture a sprite's quads show on a screen, so a picture bigger than
// the screen (a backdrop that covers the widest window) is rasterised only where it can be seen.
#pragma once
#include "platform/core/Vec.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpritePieces.h"

namespace nk {

// The picture's texture coordinates that land on a screen of `screen` pixels. An upright quad
// (mirrored or not) adds its on-screen part; a turned one adds all of itself, as does every quad
// when none is on screen.
UnitRect visiblePart(const Quad* quads, int count, Vec2 screen);

// Cuts the quad down to the `keep` part of the picture and gives its texture coordinates as
// fractions of `frame` (the part a texture holds); false when none of the quad lies in `keep`.
bool cutQuad(Quad& quad, UnitRect keep, UnitRect frame);

// The smallest rectangle that holds both.
UnitRect unionOf(UnitRect a, UnitRect b);
bool contains(UnitRect outer, UnitRect inner);

}  // namespace nk
