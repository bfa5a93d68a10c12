#include "platform/backend/sdl/SdlCanvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/backend/sdl/SdlLabelText.h"
#include "platform/core/World.h"
#include "platform/render/VisiblePart.h"
#include "platform/text/Words.h"

namespace nk {

namespace {

constexpr SDL_Color kClear{0xFD, 0xEB, 0xD0, 0xFF};  // the pale kitchen wall, should art not cover
constexpr int kDotPixels = 64;

Uint8 channel(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }  // hundreds a frame: no libm
SDL_Color colorOf(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Only what shows is drawn: the see-through margin of the picture costs as much to fill as the
// rest, and the texture may hold only part of the picture (the rest is off screen). The quad is cut
// to `content` and its texture coordinates moved onto `frame`; false when nothing of it shows.
bool onTexture(Quad& quad, UnitRect content, UnitRect frame) {
    if (content != UnitRect{}) return cutQuad(quad, content, frame);
    if (frame != UnitRect{}) {
        // Nothing to cut (a soft dot): its corners only move onto the texture's place for it.
        const float sx = 1 / (frame.x1 - frame.x0), sy = 1 / (frame.y1 - frame.y0);
        for (Vertex& v : quad.corners) v.uv = {(v.uv.x - frame.x0) * sx, (v.uv.y - frame.y0) * sy};
    }
    return true;
}

// A white disc with a soft rim, tinted per particle.
TexturePtr makeDot(SDL_Renderer* renderer) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kDotPixels, kDotPixels, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    const float r = kDotPixels / 2.0f;
    for (int y = 0; y < kDotPixels; ++y) {
        // Rows are stepped by the surface's pitch, in bytes, since a row may be padded beyond its
        // pixels.
        auto* row = reinterpret_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < kDotPixels; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            // Opacity falls from 1 to 0 over the last two pixels of the radius: with r = 32, a
            // pixel centre 30 away is solid, 31 gives 0.5 and 32 gives 0.
            const float alpha = std::clamp((r - d) / 2.0f, 0.0f, 1.0f);
            Uint8* p = row + x * 4;
            p[0] = p[1] = p[2] = 0xFF;
            p[3] = channel(alpha);
        }
    }
    TexturePtr t(SDL_CreateTextureFromSurface(renderer, s.get()));
    if (t) {
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    }
    return t;
}

}  // namespace

// Tries the driver named "opengl" first and otherwise lets SDL choose (index -1). `error` is set
// only when that last attempt fails too.
RendererPtr createRenderer(SDL_Window* window, bool vsync, std::string& error) {
    const Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "opengl") == 0)
            if (RendererPtr r{SDL_CreateRenderer(window, i, flags)}) return r;
    }
    RendererPtr any{SDL_CreateRenderer(window, -1, flags)};
    if (!any) error = std::string("no SDL renderer works here: ") + SDL_GetError();
    return any;
}

// `renderer_` has to be initialised before `text_` and `dot_`, which take its raw pointer. The
// logging callback holds `world` by reference, so the world must outlive its use.
SdlCanvas::SdlCanvas(RendererPtr renderer, World& world, std::unique_ptr<SdlSpriteTextures> sprites)
    : renderer_(std::move(renderer)),
      sprites_(sprites ? std::move(sprites) : std::make_unique<SdlSpriteTextures>()),
      text_(renderer_.get(), [&world](const std::string& line) { world.log(LogLevel::Warning, line); }),
      dot_(makeDot(renderer_.get())) {
    // The sprites may have been created before any renderer existed, so they are handed theirs
    // here.
    sprites_->useRenderer(renderer_.get());
    // Worth knowing when frames are slow: the fallback draws many times slower.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && std::strcmp(info.name, "opengl") != 0)
        world.log(LogLevel::Info,
                  std::string("Render: no opengl renderer here, drawing with SDL's ") + info.name + " renderer");
}

void SdlCanvas::draw(World& world) {
    SDL_Renderer* r = renderer_.get();
    SDL_RenderSetClipRect(r, nullptr);
    clip_.reset();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    list_.build(world, {float(w), float(h)}, [&](int id) { return sprites_->size(world, id); });
    text_.speak(world.words().language());
    sprites_->setView(list_.view());
    sprites_->beginFrame(world, list_.commands());
    labelsAhead_.renderSome(world, text_, list_.view().pixelsPerUnit, sprites_->makingAhead());

    // On a software rasteriser every pixel drawn costs: what an opaque backdrop hides, the clear
    // included, is not drawn at all.
    const auto& commands = list_.commands();
    const std::optional<size_t> backdrop = firstShown(world, {float(w), float(h)});
    const size_t first = backdrop.value_or(0);
    const float clearShade = findVeils(world, {float(w), float(h)});
    if (!backdrop) {
        const SDL_Color clear = shaded(kClear, clearShade);
        SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(r);
    }
    // A whole picture stays as it is for the frame: a run of it (a system's particles) looks it up once.
    std::pair<int, int> wholeKey{-1, 0};
    SdlSpriteTextures::Picture whole;
    for (size_t at = first; at < commands.size(); ++at) {
        const DrawCommand& c = commands[at];
        if (shades_[at] == kVeil) continue;  // drawn into what it covers
        Look look;
        Quad placedText;
        const Quad* quads = c.quads.data();
        int count = c.quadCount;
        switch (c.kind) {
            case DrawCommand::Kind::sprite: {
                const std::pair<int, int> key{c.spriteId, c.rasterScale};
                const auto picture = key == wholeKey ? whole : sprites_->texture(world, c, count);
                if (picture.texture && picture.part == UnitRect{}) wholeKey = key, whole = picture;
                look = {picture.texture, picture.opaque, picture.content, picture.frame};
                break;
            }
            case DrawCommand::Kind::dot:
                look.texture = dot_.get();
                break;
            case DrawCommand::Kind::text: {
                const std::optional<PlacedText> placed = placeLabelText(text_, c);
                if (!placed) break;
                look.texture = placed->texture;
                placedText = placed->quad;
                quads = &placedText;
                count = 1;
                break;
            }
        }
        if (!look.texture) continue;
        if (c.particleCount > 0) {
            addParticles(look, c.clip, {list_.particles().data() + c.firstParticle, size_t(c.particleCount)}, shades_[at]);
            continue;
        }
        SDL_Color color = colorOf(c.color);
        if (c.kind == DrawCommand::Kind::text) color.r = color.g = color.b = 0xFF;  // rendered in colour
        addRun(look, c.clip, quads, count, shaded(color, shades_[at]));
    }
    flush();
    text_.endFrame(world.sceneLoads());
}

void SdlCanvas::addRun(const Look& look, const std::optional<ScreenRect>& clip, const Quad* quads, int count, SDL_Color color) {
    if (color.a == 0) return;  // rounds to nothing on screen
    useBatch(look, clip, blends(look, color));
    // A picture drawn texel for pixel looks the same sampled once a pixel as filtered, for less:
    // a batch is sampled so when all its pictures are (filtered, they look the same).
    if (batchNearest_) batchNearest_ = count == 1 && texelForPixel(look.texture, quads[0], look.frame);
    for (int i = 0; i < count; ++i) addQuad(quads[i], color, look.content, look.frame);
}

void SdlCanvas::addParticles(const Look& look, const std::optional<ScreenRect>& clip, std::span<const TintedQuad> particles,
                             float shade) {
    // Every particle shows its whole picture, upright in its texture: the part of it drawn and that
    // part's place on the texture are the same for all, worked out once on a unit square for
    // hundreds of quads.
    Quad unit{{{{{0, 0}, {0, 0}}, {{1, 0}, {1, 0}}, {{1, 1}, {1, 1}}, {{0, 1}, {0, 1}}}}};
    if (!onTexture(unit, look.content, look.frame)) return;
    const bool cut = look.content != UnitRect{};
    bool started = false;
    for (const TintedQuad& p : particles) {
        const SDL_Color color = shaded(colorOf(p.color), shade);
        if (color.a == 0) continue;  // rounds to nothing on screen
        if (const bool blend = blends(look, color); !started || blend != batchBlends_) {
            useBatch(look, clip, blend);
            started = true;
        }
        const auto& corners = p.corners;
        if (batchNearest_)
            batchNearest_ = texelForPixel(
                look.texture, {{{{corners[0], {0, 0}}, {corners[1], {1, 0}}, {corners[2], {1, 1}}, {corners[3], {0, 1}}}}},
                look.frame);
        SDL_Vertex* out = addVertices();
        const Vec2 origin = corners[0], alongU = corners[1] - origin, alongV = corners[3] - origin;
        for (size_t i = 0; i < 4; ++i) {
            const Vertex& v = unit.corners[i];
            const Vec2 at = cut ? origin + alongU * v.position.x + alongV * v.position.y : corners[i];
            out[i] = {{at.x, at.y}, color, {v.uv.x, v.uv.y}};
        }
    }
}

void SdlCanvas::useBatch(const Look& look, const std::optional<ScreenRect>& clip, bool blend) {
    if (clip != clip_ || look.texture != batchTexture_ || blend != batchBlends_) flush();
    setClip(clip);
    if (vertices_.empty()) batchNearest_ = true;  // until a quad says otherwise
    batchTexture_ = look.texture;
    batchBlends_ = blend;
}

SDL_Vertex* SdlCanvas::addVertices() {
    const size_t base = vertices_.size();
    vertices_.resize(base + 4);
    return vertices_.data() + base;
}

void SdlCanvas::setClip(const std::optional<ScreenRect>& clip) {
    if (clip == clip_) return;
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return;
    }
    // Rounded outwards so that partly covered pixels stay visible: x = 10.4 with w = 5.2 spans 10
    // to 16, a width of 6.
    const int x0 = int(std::floor(clip->x)), y0 = int(std::floor(clip->y));
    const int x1 = int(std::ceil(clip->x + clip->w)), y1 = int(std::ceil(clip->y + clip->h));
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_.get(), &rect);
}

void SdlCanvas::addQuad(Quad quad, SDL_Color color, UnitRect content, UnitRect frame) {
    if (!onTexture(quad, content, frame)) return;
    SDL_Vertex* out = addVertices();
    for (size_t i = 0; i < 4; ++i) {
        const Vertex& v = quad.corners[i];
        out[i] = {{v.position.x, v.position.y}, color, {v.uv.x, v.uv.y}};
    }
}

bool SdlCanvas::coversScreen(World& world, const DrawCommand& c, Vec2 screen) {
    if (c.kind != DrawCommand::Kind::sprite || c.clip || c.quadCount != 1) return false;
    const auto& corners = c.quads[0].corners;
    float x0 = corners[0].position.x, x1 = x0, y0 = corners[0].position.y, y1 = y0;
    for (const Vertex& v : corners) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    const bool upright = std::abs(corners[0].position.y - corners[1].position.y) < 1e-3f &&
                         std::abs(corners[0].position.x - corners[3].position.x) < 1e-3f;
    // A backdrop fitted to the screen lands a hair inside it or out (the camera's float sums):
    // every pixel's centre is covered all the same.
    constexpr float edge = 0.01f;
    if (!upright || x0 > edge || y0 > edge || x1 < screen.x - edge || y1 < screen.y - edge) return false;
    return sprites_->texture(world, c, 1).opaque;
}

std::optional<size_t> SdlCanvas::firstShown(World& world, Vec2 screen) {
    const auto& commands = list_.commands();
    for (size_t i = commands.size(); i-- > 0;)
        if (colorOf(commands[i].color).a == 0xFF && coversScreen(world, commands[i], screen)) return i;
    return std::nullopt;
}

float SdlCanvas::findVeils(World& world, Vec2 screen) {
    const auto& commands = list_.commands();
    shades_.assign(commands.size(), 1);
    float shade = 1;
    for (size_t i = commands.size(); i-- > 0;) {
        const SDL_Color color = colorOf(commands[i].color);
        const bool veil = color.r == 0 && color.g == 0 && color.b == 0 && color.a != 0 && color.a != 0xFF &&
                          coversScreen(world, commands[i], screen);
        if (veil) {
            shades_[i] = kVeil;
            shade *= 1 - float(color.a) / 255;
        } else {
            shades_[i] = shade;
        }
    }
    return shade;
}

SDL_Color SdlCanvas::shaded(SDL_Color color, float shade) {
    if (shade == 1) return color;
    auto times = [shade](Uint8 v) { return Uint8(std::lround(float(v) * shade)); };
    return {times(color.r), times(color.g), times(color.b), color.a};
}

bool SdlCanvas::texelForPixel(SDL_Texture* texture, const Quad& quad, UnitRect frame) {
    const auto& c = quad.corners;
    constexpr float slack = 0.01f;
    auto whole = [](float v) { return std::abs(v - std::round(v)) < slack; };
    // Upright and unmirrored, corners on whole pixels, one texel a pixel, texels starting on whole ones.
    if (std::abs(c[0].position.y - c[1].position.y) >= slack || std::abs(c[0].position.x - c[3].position.x) >= slack ||
        !whole(c[0].position.x) || !whole(c[0].position.y))
        return false;
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
    const float sx = float(w) / (frame.x1 - frame.x0), sy = float(h) / (frame.y1 - frame.y0);
    return std::abs((c[1].position.x - c[0].position.x) - (c[1].uv.x - c[0].uv.x) * sx) < slack &&
           std::abs((c[3].position.y - c[0].position.y) - (c[3].uv.y - c[0].uv.y) * sy) < slack &&
           whole((c[0].uv.x - frame.x0) * sx) && whole((c[0].uv.y - frame.y0) * sy);
}

void SdlCanvas::flush() {
    if (vertices_.empty()) return;
    SDL_SetTextureBlendMode(batchTexture_, batchBlends_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // SDL's GL renderers set a texture's sampling on the spot, binding it (four GL calls, dear in
    // the browser) and for the draws already queued too: so only on a change, after those are drawn.
    const SDL_ScaleMode sampling = batchNearest_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now;
    if (SDL_GetTextureScaleMode(batchTexture_, &now) != 0 || now != sampling) {
        SDL_RenderFlush(renderer_.get());
        SDL_SetTextureScaleMode(batchTexture_, sampling);
    }
    // Every batch starts at vertex 0 and joins a quad's corners the same way: the indices are kept
    // from one batch to the next and only grow.
    const size_t quads = vertices_.size() / 4;
    for (size_t q = indices_.size() / 6; q < quads; ++q) {
        const int b = int(q * 4);
        indices_.insert(indices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    SDL_RenderGeometry(renderer_.get(), batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(quads * 6));
    vertices_.clear();
}

bool SdlCanvas::savePng(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot ||
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        // SDL_image reports through SDL's error string, so this covers all three steps.
        error = SDL_GetError();
        return false;
    }
    return true;
}

// Sends SDL's queued commands to the driver and, with OpenGL, blocks until they are carried out.
// Other renderers get only the flush.
void SdlCanvas::finish() {
    SDL_RenderFlush(renderer_.get());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || std::strcmp(info.name, "opengl") != 0) return;
    using GlFinish = void (*)();
    // Looked up at run time, so the program needs no direct link to OpenGL; without the function
    // the wait is skipped.
    if (auto glFinish = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"))) glFinish();
}

}  // namespace nk
