/*
 * Builds the ring as triangles and draws them in one call: a dark, slightly wider track all the
 * way round, then the filled band, which covers it because it comes later in the list.
 */
#include "platform/backend/sdl/HoldRing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace nk {

namespace {

constexpr int kSegments = 96;  // a whole ring
constexpr double kPi = 3.14159265358979323846;

// A band from `from` to `to` (fractions of the way round, clockwise from the top) as triangles.
void band(std::vector<SDL_Vertex>& out, float cx, float cy, float inner, float outer, double from, double to,
          SDL_Color colour) {
    // Segments follow the arc's length, at least one: a quarter turn gets 24.
    const int steps = std::max(1, int(std::ceil((to - from) * kSegments)));
    for (int i = 0; i < steps; ++i) {
        // Screen y grows downwards, so a growing angle runs clockwise; taking off a quarter turn
        // puts 0 at the top and 0.25 at the right.
        const double a0 = 2 * kPi * (from + (to - from) * i / steps) - kPi / 2;
        const double a1 = 2 * kPi * (from + (to - from) * (i + 1) / steps) - kPi / 2;
        const auto at = [&](double a, float r) {
            return SDL_Vertex{{cx + r * float(std::cos(a)), cy + r * float(std::sin(a))}, colour, {0, 0}};
        };
        const SDL_Vertex p0 = at(a0, inner), p1 = at(a0, outer), p2 = at(a1, outer), p3 = at(a1, inner);
        out.insert(out.end(), {p0, p1, p2, p0, p2, p3});
    }
}

}  // namespace

void drawHoldRing(SDL_Renderer* renderer, double filled) {
    if (!renderer || filled <= 0) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // The shorter side sets the size: 1000 pixels give radii of 120 and 86.4.
    const float outer = float(std::min(w, h)) * 0.12f, inner = outer * 0.72f;
    const float cx = float(w) / 2, cy = float(h) / 2;
    std::vector<SDL_Vertex> vertices;
    band(vertices, cx, cy, inner * 0.9f, outer * 1.06f, 0, 1, {40, 26, 16, 150});         // the track
    band(vertices, cx, cy, inner, outer, 0, std::min(filled, 1.0), {245, 179, 66, 255});  // how far
    // Geometry without a texture uses this mode; the track's alpha of 150 needs it to let the game
    // show through.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size()), nullptr, 0);
}

}  // namespace nk
