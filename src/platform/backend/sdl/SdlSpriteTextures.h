// SdlSpriteTextures: the sprites' SVG pictures rasterised for this screen and kept as textures, one
// for each sprite and raster scale. Rasterised at the size they are drawn (100 SVG units are one
// world unit, times the screen's pixels per unit, times the raster scale); a new pixel density
// (the window was resized) rasterises afresh.
#pragma once
#include <map>
#include <set>
#include <utility>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/core/Vec.h"

namespace nk {

class World;

class SdlSpriteTextures {
public:
    explicit SdlSpriteTextures(SDL_Renderer* renderer);

    // The picture's size in world units; (0, 0) when the file has no readable size.
    Vec2 size(World& world, int spriteId);
    // Null (logged once per sprite) when it cannot be rasterised.
    SDL_Texture* texture(World& world, int spriteId, int rasterScale);
    void setPixelsPerUnit(float pixelsPerUnit);

private:
    SDL_Renderer* renderer_;
    float pixelsPerUnit_ = 0;
    std::map<int, Vec2> sizes_;
    std::map<std::pair<int, int>, TexturePtr> textures_;
    std::set<int> failed_;
};

}  // namespace nk
