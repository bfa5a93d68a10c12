#include "platform/backend/sdl/SdlSpriteTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SvgSize.h"

namespace nk {

namespace {
constexpr float kSvgUnitsPerWorldUnit = 100;
constexpr int kLargestSide = 4096;  // a sprite past this gets blurrier instead of eating memory
}  // namespace

SdlSpriteTextures::SdlSpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

void SdlSpriteTextures::setPixelsPerUnit(float pixelsPerUnit) {
    if (pixelsPerUnit == pixelsPerUnit_) return;
    pixelsPerUnit_ = pixelsPerUnit;
    textures_.clear();
}

Vec2 SdlSpriteTextures::size(World& world, int id) {
    if (auto it = sizes_.find(id); it != sizes_.end()) return it->second;
    Vec2 size;
    if (auto svg = svgFileSize(world.sprites().path(id)))
        size = *svg * (1 / kSvgUnitsPerWorldUnit);
    else
        world.log(LogLevel::Warning,
                  "Sprite: " + world.sprites().path(id) + " gives no width and height; it is not drawn");
    sizes_[id] = size;
    return size;
}

SDL_Texture* SdlSpriteTextures::texture(World& world, int id, int rasterScale) {
    if (auto it = textures_.find({id, rasterScale}); it != textures_.end()) return it->second.get();
    if (failed_.count(id)) return nullptr;
    const Vec2 worldSize = size(world, id);
    Vec2 pixels = worldSize * (pixelsPerUnit_ * float(rasterScale));
    if (const float longest = std::max(pixels.x, pixels.y); longest > kLargestSide)
        pixels = pixels * (kLargestSide / longest);
    const std::string& path = world.sprites().path(id);
    SurfacePtr surface;
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        surface.reset(IMG_LoadSizedSVG_RW(file, std::max(1, int(std::lround(pixels.x))),
                                          std::max(1, int(std::lround(pixels.y)))));
        SDL_RWclose(file);
    }
    TexturePtr texture;
    if (surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        world.log(LogLevel::Warning, "Sprite: cannot rasterise " + path + ": " + SDL_GetError());
        failed_.insert(id);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return textures_.emplace(std::pair{id, rasterScale}, std::move(texture)).first->second.get();
}

}  // namespace nk
