// HoldRing: the ring a grown-up sees while holding the kiosk's exit chord: it fills clockwise from
// the top over the two seconds of the hold, in the middle of the screen over the game, so the hold
// is seen to count and how long is left.
#pragma once

struct SDL_Renderer;

namespace nk {

// Draws the ring `filled` (0 to 1) of the way round; nothing at 0.
void drawHoldRing(SDL_Renderer* renderer, double filled);

}  // namespace nk
