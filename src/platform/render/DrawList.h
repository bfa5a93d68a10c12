// DrawList: what one frame draws, in order, worked out from the world without touching a graphics
// device. Every enabled SpriteRenderer, TextLabel and live ParticleSystem on an active object joins
// one list sorted by sortingOrder, then creation order (a system's particles keep their own order).
// Sprites and particles become textured quads in screen pixels, a system's particles one command
// with a colour each; text becomes a placement that the device turns into a quad once it knows how
// wide the rendered line is.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/render/ScreenView.h"
#include "platform/render/SpritePieces.h"
#include "platform/render/TextLabel.h"

namespace nk {

class Component;
class Object;
class ParticleSystem;
class SpriteRenderer;
class World;

struct Vertex {
    Vec2 position;  // screen pixels
    Vec2 uv;        // 0..1 of the texture, from its top-left corner
};

// Corners in the order top-left, top-right, bottom-right, bottom-left of the picture piece.
struct Quad {
    std::array<Vertex, 4> corners;
};

// A particle as drawn: the corners of its whole picture (top-left, top-right, bottom-right,
// bottom-left; it always shows all of it, so hundreds a frame carry no texture coordinates) in its
// own colour.
struct TintedQuad {
    std::array<Vec2, 4> corners;
    Color color;
};

// A rectangle in an object's own space: world units, y up, centred on the object.
struct LocalRect {
    float left, top, right, bottom;
};

// From an object's own space to screen pixels: its world position, z turn (counter-clockwise) and
// scale (a negative scale mirrors), through the camera.
struct LocalToScreen {
    Vec2 origin, axisX, axisY;

    static LocalToScreen of(const ScreenView& view, Vec2 position, float degrees, Vec2 scale);
    Vec2 operator()(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // The rectangle's corners: top-left, top-right, bottom-right, bottom-left.
    std::array<Vec2, 4> corners(LocalRect rect) const;
    Quad quad(LocalRect rect, UnitRect uv) const;
};

struct DrawCommand {
    enum class Kind { sprite, dot, text };
    Kind kind = Kind::sprite;
    Color color;                     // tint and opacity
    std::optional<ScreenRect> clip;  // a mask: nothing outside it is drawn

    // sprite and dot
    int spriteId = -1;
    int rasterScale = 1;  // the sprite's picture is rasterised this many times its size
    bool scrolls = false;  // drawn through a material, whose offset slides it across the picture
    std::array<Quad, 4> quads;
    int quadCount = 0;
    // a particle system's: its particles are the list's `particles()` from `firstParticle` on (the
    // command's own colour and quads are unused)
    int firstParticle = 0, particleCount = 0;

    // text
    const TextLabel* label = nullptr;
    const std::string* text = nullptr;  // the label's text in the chosen language
    float fontPixels = 0;  // letter size on screen before the object's scale
    LocalToScreen placement{};
};

// How much a rendered line `worldSize` wide and high (at the label's own size) must shrink to fit
// the label's box: 1 when it fits or there is no box.
float textFit(const TextLabel& label, Vec2 worldSize);

// The quad of a rendered line of text `worldSize` wide and high (at the label's own size), shrunk to
// fit the label's box and placed by its alignment: its left end, middle or right end at the object,
// centred in height.
Quad textQuad(const DrawCommand& text, Vec2 worldSize);

// How much sharper than its size at scale 1 a sprite drawn at `screenScale` is rasterised: a few
// sizes only, so a sprite that pulses does not rasterise again every frame.
int rasterScaleFor(float screenScale);
// The raster scale the object's sprite is drawn at as the object stands now.
int rasterScaleOf(const Object& object);

class DrawList {
public:
    // A sprite picture's size in world units (its SVG size / 100); (0, 0) when it cannot be read.
    using SpriteSizes = std::function<Vec2(int spriteId)>;

    // Builds the frame through the world's main camera; no camera draws nothing.
    void build(World& world, Vec2 screenPixels, const SpriteSizes& spriteSize);
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<TintedQuad>& particles() const { return particles_; }
    // The view of the last build.
    const ScreenView& view() const { return view_; }

private:
    struct Entry {
        int sortingOrder;
        int created;  // place in creation order
        enum class Kind { sprite, text, particles } kind;
        const Component* component;
    };
    void gatherDrawables(const World& world);
    static int sortingOrderOf(const Entry& e);
    void addSprite(World& world, const SpriteRenderer& renderer, const SpriteSizes& spriteSize);
    void addText(World& world, const TextLabel& label);
    void addParticles(const ParticleSystem& system, const SpriteSizes& spriteSize);

    ScreenView view_;
    std::vector<Entry> entries_;  // kept between frames, like the commands, to spare allocations
    std::vector<Entry> drawables_;  // every renderer, text and particle system, in creation order
    const World* drawablesOf_ = nullptr;  // the world and the state of its component list they came from
    uint64_t drawablesGeneration_ = 0;
    std::vector<DrawCommand> commands_;
    std::vector<TintedQuad> particles_;
};

}  // namespace nk
