// TexturePages: small pictures packed into shared textures ("pages"), so a run of different pictures
// on one page is drawn in one call. A page is laid out for a group of pictures before they are made
// (a scene's, a frame's) and sized to hold just them; each picture is copied to its place when it
// arrives, its edge pixels repeated once round it so linear filtering never reads a neighbour. A
// page goes with the last picture that holds it.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/render/SpritePieces.h"

namespace nk {

struct TexturePage {
    int width = 0, height = 0;
    TexturePtr texture;  // made when its first picture arrives
    bool failed = false;  // the renderer would not make it: its pictures get textures of their own
};

struct PagePlace {
    std::shared_ptr<TexturePage> page;
    SDL_Rect rect{};  // the picture's own pixels on the page
};

struct PictureSize {
    int width = 0, height = 0;
};

// Places for pictures of these sizes on new pages, packed on a skyline in the best of a few orders
// and page widths (fewest pages, then fewest pixels); none for a picture too big to share a page,
// or for one alone (either is better off with a texture of its own).
std::vector<std::optional<PagePlace>> layOutPages(const std::vector<PictureSize>& sizes);

// Copies the picture to its place; false when it is not the place's size or the page cannot be made.
bool putOnPage(SDL_Renderer* renderer, const PagePlace& place, SDL_Surface* picture);

// The picture's texture coordinates at the page's edges: mapped through them, the picture's own
// coordinates 0..1 land on its place.
UnitRect pageFrame(const PagePlace& place);

}  // namespace nk
