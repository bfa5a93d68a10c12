#include "platform/backend/sdl/SdlSpriteTextures.h"

#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/World.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/render/SvgSize.h"
#include "platform/scenes/SceneLoader.h"

namespace nk {

namespace {
constexpr float kSvgUnitsPerWorldUnit = 100;
constexpr int kLargestSide = 4096;       // a sprite past this gets blurrier instead of eating memory
constexpr double kUploadBudgetMs = 4;    // of a frame, for pictures the next scene needs

double msSince(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

// Memory let go at a scene change goes back to the system, so the resident size follows the screen.
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}  // namespace

SdlSpriteTextures::SdlSpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

void SdlSpriteTextures::setPixelsPerUnit(float pixelsPerUnit) {
    if (pixelsPerUnit == pixelsPerUnit_) return;
    pixelsPerUnit_ = pixelsPerUnit;
    textures_.clear();
    bytes_ = 0;
    toUpload_.clear();
    rasteriser_.clear();
    queuedScenes_.clear();  // prepare again at the new size
}

Vec2 SdlSpriteTextures::size(World& world, int id) {
    if (auto it = sizes_.find(id); it != sizes_.end()) return it->second;
    Vec2 size;
    if (auto svg = svgFileSize(world.sprites().path(id)))
        size = *svg * (1 / kSvgUnitsPerWorldUnit);
    else
        world.log("Sprite: " + world.sprites().path(id) + " gives no width and height; it is not drawn");
    sizes_[id] = size;
    return size;
}

RasterJob SdlSpriteTextures::jobFor(World& world, int id, int rasterScale) {
    Vec2 pixels = size(world, id) * (pixelsPerUnit_ * float(rasterScale));
    if (const float longest = std::max(pixels.x, pixels.y); longest > kLargestSide)
        pixels = pixels * (kLargestSide / longest);
    return {{id, rasterScale}, world.sprites().path(id), std::max(1, int(std::lround(pixels.x))),
            std::max(1, int(std::lround(pixels.y)))};
}

SDL_Texture* SdlSpriteTextures::texture(World& world, int id, int rasterScale) {
    if (auto it = textures_.find({id, rasterScale}); it != textures_.end()) return it->second.texture.get();
    if (failed_.count(id)) return nullptr;
    const RasterJob job = jobFor(world, id, rasterScale);
    return upload(world, job.key, rasteriser_.take(job));
}

SDL_Texture* SdlSpriteTextures::upload(World& world, std::pair<int, int> key, SurfacePtr surface) {
    TexturePtr texture;
    if (surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        world.log("Sprite: cannot rasterise " + world.sprites().path(key.first) + ": " + SDL_GetError());
        failed_.insert(key.first);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Held& held = textures_[key];
    bytes_ -= held.bytes;
    held.bytes = size_t(surface->w) * size_t(surface->h) * 4;
    bytes_ += held.bytes;
    held.texture = std::move(texture);
    return held.texture.get();
}

void SdlSpriteTextures::beginFrame(World& world, const std::vector<DrawCommand>& frame) {
    if (world.sceneLoads() != sceneLoadsSeen_) {
        keepOnly(world, frame);
        sceneLoadsSeen_ = world.sceneLoads();
        std::erase_if(queuedScenes_, [&](const auto& queued) { return queued.second + 1 < sceneLoadsSeen_; });
    }
    for (const World::PreparedScene& p : world.preparedScenes()) {
        if (!queuedScenes_.insert({p.name, p.duringLoad}).second) continue;
        for (int id : world.scenes().spritesOf(p.name))
            if (!textures_.count({id, 1}) && !failed_.count(id)) rasteriser_.queue(jobFor(world, id, 1));
    }

    for (auto& finished : rasteriser_.takeFinished()) toUpload_.push_back(std::move(finished));
    const Uint64 start = SDL_GetPerformanceCounter();
    size_t uploaded = 0;
    while (uploaded < toUpload_.size() && msSince(start) < kUploadBudgetMs) {
        auto& [key, surface] = toUpload_[uploaded++];
        if (!textures_.count(key)) upload(world, key, std::move(surface));
    }
    toUpload_.erase(toUpload_.begin(), toUpload_.begin() + std::ptrdiff_t(uploaded));
}

void SdlSpriteTextures::keepOnly(World& world, const std::vector<DrawCommand>& frame) {
    std::set<int> kept(world.scenes().spritesOf(world.sceneName()).begin(),
                       world.scenes().spritesOf(world.sceneName()).end());
    for (const World::PreparedScene& p : world.preparedScenes())
        if (p.duringLoad >= sceneLoadsSeen_)
            for (int id : world.scenes().spritesOf(p.name)) kept.insert(id);
    for (const DrawCommand& c : frame) kept.insert(c.spriteId);  // what survived the load, such as ads
    const size_t before = bytes_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (kept.count(it->first.first)) {
            ++it;
            continue;
        }
        bytes_ -= it->second.bytes;
        it = textures_.erase(it);
    }
    std::erase_if(toUpload_, [&](const auto& finished) { return !kept.count(finished.first.first); });
    if (bytes_ < before) returnFreedMemory();
}

}  // namespace nk
