// SdlCanvas: draws the world's frame with an SDL renderer: the draw list's sprites, particles and
// text, tinted and faded through vertex colours, masks as clip rectangles. The window and the
// offscreen screenshots both draw through it.
#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/backend/sdl/LabelsAhead.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlSpriteTextures.h"
#include "platform/backend/sdl/SdlTextTextures.h"
#include "platform/render/DrawList.h"

namespace nk {

class World;

// The opengl renderer when it works (Mesa's software rasteriser draws a frame many times faster
// than SDL's software renderer), else whatever SDL has. Null with `error` set when none works.
RendererPtr createRenderer(SDL_Window* window, bool vsync, std::string& error);

class SdlCanvas {
public:
    // `sprites`: pictures begun before the renderer existed, if any.
    SdlCanvas(RendererPtr renderer, World& world, std::unique_ptr<SdlSpriteTextures> sprites = nullptr);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // Clears and draws the frame; the caller presents it or reads it back.
    void draw(World& world);
    // Writes what is drawn now as a PNG; false with `error` set when it could not.
    bool savePng(const std::string& path, std::string& error);
    // Waits until the drawing is really done (the offscreen driver does not wait on present).
    void finish();
    const SdlSpriteTextures& sprites() const { return *sprites_; }
    const SdlTextTextures& text() const { return text_; }

private:
    void flush();
    // True when the quad puts one texel of the texture (whose edges are at `frame` of its picture)
    // on each pixel, texel edges on pixel edges.
    static bool texelForPixel(SDL_Texture* texture, const Quad& quad, UnitRect frame);
    // An upright picture with no see-through pixel over the whole screen.
    bool coversScreen(World& world, const DrawCommand& command, Vec2 screen);
    // The first command that shows: the last opaque picture that covers the whole screen, if any
    // (then nothing below it, nor the clear, is drawn).
    std::optional<size_t> firstShown(World& world, Vec2 screen);
    // A pop-up's veil (a picture over the whole screen, tinted see-through black) is not blended
    // over every pixel, which on a software rasteriser costs as much as a backdrop: what it covers
    // is drawn that much darker instead, which looks the same. Fills `shades_`; returns the clear's.
    float findVeils(World& world, Vec2 screen);
    static SDL_Color shaded(SDL_Color color, float shade);
    void setClip(const std::optional<ScreenRect>& clip);
    // How a command's picture is drawn: `content` is the part of it to draw, `frame` its coordinates
    // at the texture's edges.
    struct Look {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        UnitRect content, frame;
    };
    // Adds quads in one colour to the batch, or to a new one when the texture, clip or blending changes.
    void addRun(const Look& look, const std::optional<ScreenRect>& clip, const Quad* quads, int count, SDL_Color color);
    // A system's particles, each in its own colour darkened by `shade`, as runs of one quad would be.
    void addParticles(const Look& look, const std::optional<ScreenRect>& clip, std::span<const TintedQuad> particles,
                      float shade);
    // An opaque picture drawn opaque replaces what is below: no blending, which costs the most.
    static bool blends(const Look& look, SDL_Color color) { return !(look.opaque && color.a == 0xFF); }
    // Makes the batch the one for quads of this look, clip and blending: flushes the last one when any differs.
    void useBatch(const Look& look, const std::optional<ScreenRect>& clip, bool blend);
    // Four more corners at the batch's end, to be written.
    SDL_Vertex* addVertices();
    // `content`: the part of the picture to draw; `frame`: the picture's coordinates at the texture's edges.
    void addQuad(Quad quad, SDL_Color color, UnitRect content = {}, UnitRect frame = {});

    RendererPtr renderer_;
    std::unique_ptr<SdlSpriteTextures> sprites_;
    SdlTextTextures text_;
    LabelsAhead labelsAhead_;
    TexturePtr dot_;
    DrawList list_;
    // Consecutive quads with one texture (small pictures share pages), one clip and one blending go
    // to the renderer in one call.
    SDL_Texture* batchTexture_ = nullptr;
    bool batchBlends_ = true;
    bool batchNearest_ = true;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // for as many quads as the longest batch yet
    std::optional<ScreenRect> clip_;
    static constexpr float kVeil = -1;
    std::vector<float> shades_;  // each command's darkening by the veils above it, or kVeil
};

}  // namespace nk
