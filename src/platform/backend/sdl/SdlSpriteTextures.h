// SdlSpriteTextures: the sprites' SVG pictures rasterised for this screen and kept as textures (small
// ones on shared pages), one picture for each sprite and raster scale, at the size they are drawn (100 SVG units are one world unit,
// times the screen's pixels per unit, times the raster scale); a new pixel density rasterises
// afresh. A picture with more pixels than the screen (a backdrop) is rasterised only where it shows, and
// again, whole, should it ever show more (it moves); one that scrolls is made its whole width, but
// only in the rows the window's shape shows of it.
//
// Textures follow the scenes: the pictures of a scene the world prepares are made on a worker
// thread and uploaded a few a frame while the current scene still shows, so the change itself
// draws at once; at a change, textures that neither the new scene, nor the scenes being prepared,
// nor anything on screen uses are let go. A picture code asks for while it may show it (an ad's card,
// the grown-ups' card) is made the same way and goes once code has stopped asking and nothing uses it.
// Small pictures made together (a scene's, a frame's) share texture pages, so the canvas draws a run of
// them in one call; a page mostly let go at a change is packed again.
// The first frame's pictures can be made before there is a renderer, while the window opens.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SvgRasteriser.h"
#include "platform/backend/sdl/TexturePages.h"
#include "platform/core/Vec.h"
#include "platform/render/DrawList.h"
#include "platform/render/ScreenView.h"
#include "platform/scenes/SceneLoader.h"

namespace nk {

class World;

class SdlSpriteTextures {
public:
    explicit SdlSpriteTextures(SDL_Renderer* renderer = nullptr);
    void useRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

    // Starts making the pictures the world's frame will draw on a screen of `pixels`: they are
    // ready, or nearly, when that frame first draws at that size.
    void makeAhead(World& world, Vec2 pixels);

    // The picture's size in world units; (0, 0) when the file has no readable size.
    Vec2 size(World& world, int spriteId);
    struct Picture {
        SDL_Texture* texture = nullptr;  // null (logged once per sprite) when it cannot be rasterised
        UnitRect part;                   // the part of the picture the texture holds
        UnitRect frame;                  // the picture's coordinates at the texture's edges: `part`, or wider on a page
        bool opaque = false;             // no pixel lets anything through: drawn opaque, it needs no blending
        UnitRect content;                // the part of the picture outside which nothing shows
    };
    // The texture for drawing the command's quads (the first `quadCount` of them).
    Picture texture(World& world, const DrawCommand& command, int quadCount);
    void setView(const ScreenView& view);
    // Once a frame, before drawing `frame`: follows scene changes and preparations, and uploads
    // pictures the worker has finished, within a small share of the frame.
    void beginFrame(World& world, const std::vector<DrawCommand>& frame);
    // Pictures are still being made or waiting to upload.
    bool makingAhead() const { return !toUpload_.empty() || !rasteriser_.idle(); }
    bool holds(int spriteId, int rasterScale = 1) const { return textures_.count({spriteId, rasterScale}) > 0; }
    // The part of the picture its texture holds; none when there is no texture.
    std::optional<UnitRect> partHeld(int spriteId, int rasterScale = 1) const {
        auto it = textures_.find({spriteId, rasterScale});
        return it == textures_.end() ? std::nullopt : std::optional(it->second.part);
    }
    // The texture the picture is drawn from (a page when it shares one); null when there is none.
    SDL_Texture* textureHeld(int spriteId, int rasterScale = 1) const;

private:
    struct Held {
        TexturePtr own;                      // or on a page shared with other pictures
        std::shared_ptr<TexturePage> page;
        UnitRect part;
        UnitRect frame;
        bool opaque = false;
        UnitRect content;  // of the picture
        size_t bytes = 0;
    };
    // `needed`: the part that must show; a picture with more pixels than the screen gets only that and what
    // the screen shows of it when it is centred on the view, a smaller one all of itself. One that
    // `scrolls` gets `needed` as it is (its rows that show: every column comes round), or all of itself.
    RasterJob jobFor(World& world, int spriteId, int rasterScale, std::optional<UnitRect> needed, bool scrolls);
    // The part of the picture the command's quads show, with a few pixels round it.
    UnitRect neededFor(World& world, const DrawCommand& command, int quadCount);
    Picture upload(World& world, Rastered made);
    bool waitingToUpload(std::pair<int, int> key) const;
    // Waiting to upload, laid out on a page, or gathered to be.
    bool onItsWay(std::pair<int, int> key) const;
    // Queues the picture unless it is held, failed or on its way. `scrollingRows`: it is drawn
    // through a material, and these rows of it show.
    void prepare(World& world, int spriteId, int rasterScale, std::optional<UnitRect> scrollingRows);
    // The rows of a scrolling picture that the view shows where the scene's file stands it, a few
    // pixels more for smooth edges; all of them when the file cannot say where.
    UnitRect rowsShown(World& world, int spriteId, const std::optional<SceneLoader::Placed>& at);
    // The frame's small pictures that are neither held nor on their way: made together, they share a page.
    void prepareDrawn(World& world, const std::vector<DrawCommand>& frame);
    // Lays the pictures queued since the last call out on new pages and hands them to the rasteriser.
    void queueGathered();
    // Makes again, onto a new page, the pictures left on a page that is mostly let go.
    void repackSparsePages(World& world);
    void keepOnly(World& world, const std::vector<DrawCommand>& frame);
    // The current scene's sprites and those of the scenes prepared during load `preparedSince` or
    // after it: at a change, those being prepared for it; between changes, also those the last one kept.
    std::set<int> scenesSprites(World& world, uint64_t preparedSince) const;
    // A picture code no longer asks for goes as soon as neither a scene nor the frame uses it (an
    // ad's card, once the ad has closed).
    void letGoUnlessUsed(World& world, const std::vector<DrawCommand>& frame, int spriteId);
    // Every picture of the sprites `gone` names, held or on its way, goes.
    void letGoOf(const std::function<bool(int)>& gone);
    // A scene that prepares scenes of its own says where it leads, instead of the scene before it:
    // pictures only the earlier preparations use go (the loading screen's, kept for a title whose
    // ways lead elsewhere).
    void letGoEarlierPreparations(World& world, const std::vector<DrawCommand>& frame, const std::set<int>& asked);
    // A scene's sprites drawn larger than their pictures (a hint that pulses at twice its size) are
    // made at that size once it has loaded, shown or still hidden: a scene's file gives no sizes.
    void prepareEnlarged(World& world);

    SDL_Renderer* renderer_;
    ScreenView view_;
    std::map<int, Vec2> sizes_;
    std::map<std::pair<int, int>, Held> textures_;
    std::set<int> failed_;
    size_t bytes_ = 0;
    SvgRasteriser rasteriser_;
    std::vector<Rastered> toUpload_;  // finished, not yet uploaded
    std::vector<RasterJob> gathered_;  // to queue together
    std::map<std::pair<int, int>, PagePlace> places_;  // on a page, not yet uploaded
    std::set<std::pair<int, int>> moving_;              // held, made again to move off a page mostly let go
    const std::vector<DrawCommand>* drawing_ = nullptr;  // the frame being drawn, until a picture it draws is missing
    uint64_t sceneLoadsSeen_ = 0;
    std::set<std::pair<std::string, uint64_t>> queuedScenes_;  // prepared scenes already queued
    std::set<std::pair<int, uint64_t>> queuedSprites_;         // prepared sprites already queued
};

}  // namespace nk
