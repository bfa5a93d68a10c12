#include "platform/backend/sdl/SdlSpriteTextures.h"

#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/World.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgSize.h"
#include "platform/render/VisiblePart.h"
#include "platform/scenes/SceneLoader.h"

namespace nk {

namespace {
constexpr float kSvgUnitsPerWorldUnit = 100;
constexpr int kLargestSide = 4096;       // a sprite past this gets blurrier instead of eating memory
constexpr double kUploadBudgetMs = 4;    // of a frame, for pictures the next scene needs
constexpr float kEdgePixels = 2;

// Asked for in this frame or the one before: code that may show it still asks.
bool askedLately(const World& world, const World::PreparedSprite& p) { return p.lastAsked + 1 >= world.time().frameCount; }

SDL_Texture* textureOf(const TexturePtr& own, const std::shared_ptr<TexturePage>& page) {
    return own ? own.get() : page->texture.get();
}

// Rows y0..y1 of a picture `pixelsHigh` high, out to its whole pixels so they come out as the
// whole picture's would, and its whole width; all of it when they hold none of it.
UnitRect rowsOf(float y0, float y1, float pixelsHigh) {
    const float rows = std::max(1.0f, std::round(pixelsHigh));
    y0 = std::clamp(std::floor(y0 * rows) / rows, 0.0f, 1.0f);
    y1 = std::clamp(std::ceil(y1 * rows) / rows, 0.0f, 1.0f);
    return y1 > y0 ? UnitRect{0, y0, 1, y1} : UnitRect{};
}

double msSince(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

// Memory let go at a scene change goes back to the system, so the resident size follows the screen
// (between changes the heap keeps what it has freed: see the constructor).
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}  // namespace

SdlSpriteTextures::SdlSpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {
#if defined(__GLIBC__)
    // Pictures are big: each gets a mapping of its own, given back whole when it is freed, instead of
    // a hole in the heap that the resident size never loses.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The GL driver allocates and frees a few megabytes every frame: trimming the heap's top after
    // each free made every frame fault those pages in again. The heap keeps what it has until the
    // next scene change, which gives the free memory back.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

void SdlSpriteTextures::setView(const ScreenView& view) {
    const bool samePixels = view.pixelsPerUnit == view_.pixelsPerUnit;
    view_ = view;
    if (samePixels) return;
    textures_.clear();
    bytes_ = 0;
    toUpload_.clear();
    places_.clear();
    moving_.clear();
    rasteriser_.clear();
    queuedScenes_.clear();  // prepare again at the new size
    queuedSprites_.clear();
}

Vec2 SdlSpriteTextures::size(World& world, int id) {
    if (auto it = sizes_.find(id); it != sizes_.end()) return it->second;
    Vec2 size;
    const std::string& path = world.sprites().path(id);
    if (auto picture = path.ends_with(".png") ? pngFileSize(path) : svgFileSize(path))
        size = *picture * (1 / kSvgUnitsPerWorldUnit);
    else
        world.log(LogLevel::Warning,
                  "Sprite: " + world.sprites().path(id) + " gives no width and height; it is not drawn");
    // Stored after a failure too, so the warning appears once per sprite. A 250 by 100 file gives
    // 2.5 by 1 world units.
    sizes_[id] = size;
    return size;
}

RasterJob SdlSpriteTextures::jobFor(World& world, int id, int rasterScale, std::optional<UnitRect> needed, bool scrolls) {
    const Vec2 worldSize = size(world, id);
    const Vec2 whole = worldSize * (view_.pixelsPerUnit * float(rasterScale));
    UnitRect part;
    const std::string& path = world.sprites().path(id);
    // Only a picture with more pixels than the screen (a backdrop) is worth cutting: one a little
    // taller than the screen (a list's back) soon shows the rest as it slides in, and making it again
    // whole then costs that frame.
    if (path.ends_with(".png")) {
    } else if (scrolls) {
        if (needed) part = *needed;
    } else if (whole.x * whole.y > view_.size.x * view_.size.y) {
        // What the screen shows of it centred on the view, a few pixels wider for smooth edges.
        const Vec2 half = view_.size * (0.5f / view_.pixelsPerUnit) + Vec2{kEdgePixels, kEdgePixels} * (1 / view_.pixelsPerUnit);
        const UnitRect centred{0.5f + (view_.eye.x - half.x) / worldSize.x, 0.5f - (view_.eye.y + half.y) / worldSize.y,
                               0.5f + (view_.eye.x + half.x) / worldSize.x, 0.5f - (view_.eye.y - half.y) / worldSize.y};
        part = needed ? unionOf(centred, *needed) : centred;
        part = {std::max(part.x0, 0.0f), std::max(part.y0, 0.0f), std::min(part.x1, 1.0f), std::min(part.y1, 1.0f)};
    }
    Vec2 pixels{whole.x * (part.x1 - part.x0), whole.y * (part.y1 - part.y0)};
    if (const float longest = std::max(pixels.x, pixels.y); longest > kLargestSide)
        pixels = pixels * (kLargestSide / longest);
    if (path.ends_with(".png")) pixels = worldSize * kSvgUnitsPerWorldUnit;  // drawn as it is
    return {{id, rasterScale}, path, part, std::max(1, int(std::lround(pixels.x))),
            std::max(1, int(std::lround(pixels.y)))};
}

UnitRect SdlSpriteTextures::neededFor(World& world, const DrawCommand& c, int quadCount) {
    // It shows more than the part it was made for: a picture that moves across the screen (a
    // system's particles) is made whole, once, rather than a little wider every frame.
    if (c.particleCount > 0 || textures_.count({c.spriteId, c.rasterScale})) return UnitRect{};
    UnitRect needed = visiblePart(c.quads.data(), quadCount, view_.size);
    // Pixels past the visible edge keep the linear filter from fading the screen's border.
    const Vec2 whole = size(world, c.spriteId) * (view_.pixelsPerUnit * float(c.rasterScale));
    if (c.scrolls) return rowsOf(needed.y0 - kEdgePixels / whole.y, needed.y1 + kEdgePixels / whole.y, whole.y);
    if (whole.x > 0 && whole.y > 0)
        needed = {needed.x0 - kEdgePixels / whole.x, needed.y0 - kEdgePixels / whole.y, needed.x1 + kEdgePixels / whole.x,
                  needed.y1 + kEdgePixels / whole.y};
    return needed;
}

SdlSpriteTextures::Picture SdlSpriteTextures::texture(World& world, const DrawCommand& c, int quadCount) {
    const std::pair<int, int> key{c.spriteId, c.rasterScale};
    auto it = textures_.find(key);
    // A whole picture holds whatever part shows.
    if (it != textures_.end() && (it->second.part == UnitRect{} ||
                                  contains(it->second.part, visiblePart(c.quads.data(), quadCount, view_.size))))
        return {textureOf(it->second.own, it->second.page), it->second.part, it->second.frame, it->second.opaque,
                it->second.content};
    if (failed_.count(c.spriteId)) return {};
    // Drawn at a new size (a bounce that overshoots, a pulse): the picture at that size is made on
    // the worker, and the one held drawn meanwhile, a little soft for a few frames, rather than
    // rasterised in this one.
    if (it == textures_.end() && !c.scrolls)
        for (auto other = textures_.lower_bound({c.spriteId, 0}); other != textures_.end() && other->first.first == c.spriteId; ++other)
            if (other->second.part == UnitRect{}) {
                prepare(world, c.spriteId, c.rasterScale, std::nullopt);
                return {textureOf(other->second.own, other->second.page), other->second.part, other->second.frame,
                        other->second.opaque, other->second.content};
            }
    // The frame's first picture not yet made: the frame's others are gathered with it, to share a page.
    if (drawing_) {
        prepareDrawn(world, *drawing_);
        queueGathered();
        drawing_ = nullptr;
    }
    const RasterJob job = jobFor(world, c.spriteId, c.rasterScale, neededFor(world, c, quadCount), c.scrolls);

    // Made ahead and waiting for its turn to upload: it is its turn.
    for (auto made = toUpload_.begin(); made != toUpload_.end(); ++made)
        if (made->key == key && contains(made->part, job.part)) {
            Rastered ready = std::move(*made);
            toUpload_.erase(made);
            return upload(world, std::move(ready));
        }
    return upload(world, rasteriser_.take(job));
}

SDL_Texture* SdlSpriteTextures::textureHeld(int id, int rasterScale) const {
    auto it = textures_.find({id, rasterScale});
    return it == textures_.end() ? nullptr : textureOf(it->second.own, it->second.page);
}

bool SdlSpriteTextures::waitingToUpload(std::pair<int, int> key) const {
    return std::any_of(toUpload_.begin(), toUpload_.end(), [&](const Rastered& made) { return made.key == key; });
}

SdlSpriteTextures::Picture SdlSpriteTextures::upload(World& world, Rastered made) {
    std::optional<PagePlace> place;
    if (auto it = places_.find(made.key); it != places_.end()) {
        place = std::move(it->second);
        places_.erase(it);
    }
    TexturePtr own;
    std::shared_ptr<TexturePage> page;
    UnitRect frame = made.part;
    if (place && made.part == UnitRect{} && putOnPage(renderer_, *place, made.surface.get())) {
        page = place->page;
        frame = pageFrame(*place);
    } else if (made.surface) {
        own.reset(SDL_CreateTextureFromSurface(renderer_, made.surface.get()));
        if (own) {
            SDL_SetTextureBlendMode(own.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(own.get(), SDL_ScaleModeLinear);
        }
    }
    if (!own && !page) {
        world.log(LogLevel::Warning, "Sprite: cannot rasterise " + world.sprites().path(made.key.first) + ": " + SDL_GetError());
        failed_.insert(made.key.first);
        return {};
    }
    Held& held = textures_[made.key];
    bytes_ -= held.bytes;
    held.bytes = size_t(made.surface->w) * size_t(made.surface->h) * 4;
    bytes_ += held.bytes;
    held.own = std::move(own);
    held.page = std::move(page);
    held.part = made.part;
    held.frame = frame;
    held.opaque = made.coverage.opaque;
    // The content is in the texture's fractions: in the whole picture's, it sits inside the part.
    const UnitRect& c = made.coverage.content;
    const float pw = made.part.x1 - made.part.x0, ph = made.part.y1 - made.part.y0;
    held.content = {made.part.x0 + c.x0 * pw, made.part.y0 + c.y0 * ph, made.part.x0 + c.x1 * pw, made.part.y0 + c.y1 * ph};
    return {textureOf(held.own, held.page), held.part, held.frame, held.opaque, held.content};
}

void SdlSpriteTextures::makeAhead(World& world, Vec2 pixels) {
    DrawList list;
    list.build(world, pixels, [&](int id) { return size(world, id); });
    setView(list.view());
    for (const DrawCommand& c : list.commands()) {
        if (c.kind != DrawCommand::Kind::sprite) continue;
        RasterJob job = jobFor(world, c.spriteId, c.rasterScale, neededFor(world, c, c.quadCount), c.scrolls);
        if (job.part != UnitRect{}) rasteriser_.queue(std::move(job));  // a backdrop, cut to what shows
        else if (!onItsWay(job.key)) gathered_.push_back(std::move(job));
    }
    queueGathered();
}

bool SdlSpriteTextures::onItsWay(std::pair<int, int> key) const {
    return waitingToUpload(key) || places_.count(key) ||
           std::any_of(gathered_.begin(), gathered_.end(), [&](const RasterJob& job) { return job.key == key; });
}

void SdlSpriteTextures::prepare(World& world, int id, int rasterScale, std::optional<UnitRect> scrollingRows) {
    const std::pair<int, int> key{id, rasterScale};
    if (id < 0 || textures_.count(key) || failed_.count(id) || onItsWay(key)) return;
    gathered_.push_back(jobFor(world, id, rasterScale, scrollingRows, scrollingRows.has_value()));
}

void SdlSpriteTextures::prepareDrawn(World& world, const std::vector<DrawCommand>& frame) {
    std::pair<int, int> last{-1, 0};
    for (const DrawCommand& c : frame) {
        if (c.kind != DrawCommand::Kind::sprite || c.scrolls) continue;
        const std::pair<int, int> key{c.spriteId, c.rasterScale};
        if (key == last) continue;  // a system's particles: one picture
        last = key;
        if (c.spriteId < 0 || textures_.count(key) || failed_.count(c.spriteId) || onItsWay(key)) continue;
        // A picture cut to what shows (a backdrop) is made when it is drawn, as before.
        RasterJob job = jobFor(world, c.spriteId, c.rasterScale, neededFor(world, c, c.quadCount), false);
        if (job.part == UnitRect{}) gathered_.push_back(std::move(job));
    }
}

void SdlSpriteTextures::queueGathered() {
    if (gathered_.empty()) return;
    std::vector<PictureSize> sizes;
    for (const RasterJob& job : gathered_)
        sizes.push_back(job.part == UnitRect{} ? PictureSize{job.width, job.height} : PictureSize{});
    std::vector<std::optional<PagePlace>> places = layOutPages(sizes);
    for (size_t i = 0; i < gathered_.size(); ++i) {
        if (places[i]) places_[gathered_[i].key] = std::move(*places[i]);
        rasteriser_.queue(std::move(gathered_[i]));
    }
    gathered_.clear();
}

void SdlSpriteTextures::repackSparsePages(World& world) {
    std::map<const TexturePage*, size_t> used;
    for (const auto& [key, held] : textures_)
        if (held.page) used[held.page.get()] += held.bytes;
    for (const auto& [key, place] : places_) used[place.page.get()] += size_t(place.rect.w) * size_t(place.rect.h) * 4;
    for (const auto& [key, held] : textures_) {
        if (!held.page || moving_.count(key)) continue;
        if (used[held.page.get()] * 2 < size_t(held.page->width) * size_t(held.page->height) * 4) {
            gathered_.push_back(jobFor(world, key.first, key.second, UnitRect{}, false));
            moving_.insert(key);
        }
    }
    queueGathered();
}

UnitRect SdlSpriteTextures::rowsShown(World& world, int id, const std::optional<SceneLoader::Placed>& at) {
    const Vec2 worldSize = size(world, id);
    if (!at || at->scale.y == 0 || worldSize.y <= 0) return UnitRect{};
    // Row v of the picture (0 its top) stands at y = position.y + height * (0.5 - v); a flipped
    // picture's height is negative.
    const float height = worldSize.y * at->scale.y;
    const float half = (view_.size.y * 0.5f + kEdgePixels) / view_.pixelsPerUnit;
    const float top = 0.5f - (view_.eye.y + half - at->position.y) / height;
    const float bottom = 0.5f - (view_.eye.y - half - at->position.y) / height;
    return rowsOf(std::min(top, bottom), std::max(top, bottom), worldSize.y * std::abs(at->scale.y) * view_.pixelsPerUnit);
}

void SdlSpriteTextures::prepareEnlarged(World& world) {
    for (const SpriteRenderer* r : world.componentsOf<SpriteRenderer>())
        if (!r->destroyed())
            if (const int rasterScale = rasterScaleOf(r->object()); rasterScale != 1)
                prepare(world, r->sprite.id, rasterScale, std::nullopt);
}

void SdlSpriteTextures::beginFrame(World& world, const std::vector<DrawCommand>& frame) {
    if (world.sceneLoads() != sceneLoadsSeen_) {
        keepOnly(world, frame);
        prepareEnlarged(world);
        queueGathered();
        sceneLoadsSeen_ = world.sceneLoads();
        std::erase_if(queuedScenes_, [&](const auto& queued) { return queued.second + 1 < sceneLoadsSeen_; });
        std::erase_if(queuedSprites_, [&](const auto& queued) { return queued.second + 1 < sceneLoadsSeen_; });
    }
    bool saysWhereItLeads = false;
    for (const World::PreparedScene& p : world.preparedScenes()) {
        if (!queuedScenes_.insert({p.name, p.duringLoad}).second) continue;
        saysWhereItLeads |= p.duringLoad == sceneLoadsSeen_;
        const SceneLoader::Pictures& pictures = world.scenes().picturesOf(p.name);
        for (int id : pictures.sprites) {
            const auto scrolling = pictures.scrolling.find(id);
            prepare(world, id, 1,
                    scrolling == pictures.scrolling.end() ? std::nullopt : std::optional(rowsShown(world, id, scrolling->second)));
        }
        queueGathered();  // a page for each scene's pictures: they go together
    }
    std::set<int> asked;
    for (const World::PreparedSprite& p : world.preparedSprites())
        if (askedLately(world, p)) {
            asked.insert(p.id);
            if (queuedSprites_.insert({p.id, p.duringLoad}).second) prepare(world, p.id, 1, std::nullopt);
            queueGathered();  // each comes and goes alone
        }
    if (saysWhereItLeads) letGoEarlierPreparations(world, frame, asked);
    for (const World::PreparedSprite& p : world.preparedSprites())
        if (!asked.count(p.id)) {
            queuedSprites_.erase({p.id, p.duringLoad});
            letGoUnlessUsed(world, frame, p.id);
        }

    queueGathered();
    drawing_ = &frame;

    for (auto& finished : rasteriser_.takeFinished()) toUpload_.push_back(std::move(finished));
    if (toUpload_.empty()) return;  // most frames: no clock read (a call out of WebAssembly in the browser)
    const Uint64 start = SDL_GetPerformanceCounter();
    size_t uploaded = 0;
    while (uploaded < toUpload_.size() && msSince(start) < kUploadBudgetMs) {
        Rastered& made = toUpload_[uploaded++];
        // A held picture comes again only to move off a page mostly let go.
        if (!textures_.count(made.key) || moving_.erase(made.key)) upload(world, std::move(made));
    }
    toUpload_.erase(toUpload_.begin(), toUpload_.begin() + std::ptrdiff_t(uploaded));
}

std::set<int> SdlSpriteTextures::scenesSprites(World& world, uint64_t preparedSince) const {
    std::set<int> kept(world.scenes().spritesOf(world.sceneName()).begin(),
                       world.scenes().spritesOf(world.sceneName()).end());
    for (const World::PreparedScene& p : world.preparedScenes())
        if (p.duringLoad >= preparedSince)
            for (int id : world.scenes().spritesOf(p.name)) kept.insert(id);
    return kept;
}

void SdlSpriteTextures::letGoUnlessUsed(World& world, const std::vector<DrawCommand>& frame, int id) {
    const auto held = textures_.lower_bound({id, 0});
    const bool kept = (held != textures_.end() && held->first.first == id) ||
                      std::any_of(toUpload_.begin(), toUpload_.end(), [id](const Rastered& r) { return r.key.first == id; });
    if (!kept || std::any_of(frame.begin(), frame.end(), [id](const DrawCommand& c) { return c.spriteId == id; }) ||
        scenesSprites(world, sceneLoadsSeen_ > 0 ? sceneLoadsSeen_ - 1 : 0).count(id))
        return;
    letGoOf([id](int sprite) { return sprite == id; });
}

void SdlSpriteTextures::letGoOf(const std::function<bool(int)>& gone) {
    std::erase_if(textures_, [&](const auto& held) {
        if (!gone(held.first.first)) return false;
        bytes_ -= held.second.bytes;
        return true;
    });
    std::erase_if(toUpload_, [&](const Rastered& made) { return gone(made.key.first); });
    std::erase_if(places_, [&](const auto& place) { return gone(place.first.first); });
    std::erase_if(moving_, [&](const auto& key) { return gone(key.first); });
}

void SdlSpriteTextures::letGoEarlierPreparations(World& world, const std::vector<DrawCommand>& frame,
                                                 const std::set<int>& asked) {
    std::set<int> kept = scenesSprites(world, sceneLoadsSeen_);
    kept.insert(asked.begin(), asked.end());
    for (const DrawCommand& c : frame) kept.insert(c.spriteId);
    std::set<int> earlier;
    for (const World::PreparedScene& p : world.preparedScenes())
        if (p.duringLoad < sceneLoadsSeen_)
            for (int id : world.scenes().spritesOf(p.name))
                if (!kept.count(id)) earlier.insert(id);
    letGoOf([&](int sprite) { return earlier.count(sprite) > 0; });
}

void SdlSpriteTextures::keepOnly(World& world, const std::vector<DrawCommand>& frame) {
    std::set<int> kept = scenesSprites(world, sceneLoadsSeen_);
    // A picture code asks for while it may show it: kept when it was still asked for as the change came.
    for (const World::PreparedSprite& p : world.preparedSprites())
        if (p.duringLoad >= sceneLoadsSeen_ && askedLately(world, p)) kept.insert(p.id);
    for (const DrawCommand& c : frame) kept.insert(c.spriteId);  // what survived the load, such as ads
    letGoOf([&](int sprite) { return !kept.count(sprite); });
    repackSparsePages(world);
    returnFreedMemory();
}

}  // namespace nk
