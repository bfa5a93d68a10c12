// SdlSpriteTextures: the sprites' SVG pictures rasterised for this screen and kept as textures, one
// for each sprite and raster scale, at the size they are drawn (100 SVG units are one world unit,
// times the screen's pixels per unit, times the raster scale); a new pixel density rasterises
// afresh.
//
// Textures follow the scenes: the pictures of a scene the world prepares are made on a worker
// thread and uploaded a few a frame while the current scene still shows, so the change itself
// draws at once; at a change, textures that neither the new scene, nor the scenes being prepared,
// nor anything on screen uses are let go.
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SvgRasteriser.h"
#include "platform/core/Vec.h"

namespace nk {

class World;
struct DrawCommand;

class SdlSpriteTextures {
public:
    explicit SdlSpriteTextures(SDL_Renderer* renderer);

    // The picture's size in world units; (0, 0) when the file has no readable size.
    Vec2 size(World& world, int spriteId);
    // Null (logged once per sprite) when it cannot be rasterised.
    SDL_Texture* texture(World& world, int spriteId, int rasterScale);
    void setPixelsPerUnit(float pixelsPerUnit);
    // Once a frame, before drawing `frame`: follows scene changes and preparations, and uploads
    // pictures the worker has finished, within a small share of the frame.
    void beginFrame(World& world, const std::vector<DrawCommand>& frame);
    bool holds(int spriteId, int rasterScale = 1) const { return textures_.count({spriteId, rasterScale}) > 0; }
    // Bytes of texture memory held now.
    size_t bytes() const { return bytes_; }
    size_t textureCount() const { return textures_.size(); }

private:
    struct Held {
        TexturePtr texture;
        size_t bytes = 0;
    };
    RasterJob jobFor(World& world, int spriteId, int rasterScale);
    SDL_Texture* upload(World& world, std::pair<int, int> key, SurfacePtr surface);
    void keepOnly(World& world, const std::vector<DrawCommand>& frame);

    SDL_Renderer* renderer_;
    float pixelsPerUnit_ = 0;
    std::map<int, Vec2> sizes_;
    std::map<std::pair<int, int>, Held> textures_;
    std::set<int> failed_;
    size_t bytes_ = 0;
    SvgRasteriser rasteriser_;
    std::vector<std::pair<std::pair<int, int>, SurfacePtr>> toUpload_;  // finished, not yet uploaded
    uint64_t sceneLoadsSeen_ = 0;
    std::set<std::pair<std::string, uint64_t>> queuedScenes_;  // prepared scenes already queued
};

}  // namespace nk
