#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageFill.h"
#include "platform/render/MaterialTable.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Words.h"

namespace nk {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180;

Vec2 xy(Vec3 v) { return {v.x, v.y}; }

// A flat picture turned about x or y is seen edge-on at 90 degrees and mirrored past it: its height
// shrinks by the cosine of the x turn and its width by that of the y turn, as a card flip shows.
Vec2 drawnScale(const Object& o) {
    const Vec3 scale = o.lossyScale(), turn = o.eulerAngles();
    auto seen = [](float degrees) { return degrees == 0 ? 1 : std::cos(degrees * kDegrees); };
    return {scale.x * seen(turn.y), scale.y * seen(turn.x)};
}

int rasterScaleForDrawn(Vec2 scale) { return rasterScaleFor(std::max(std::abs(scale.x), std::abs(scale.y))); }

// A piece of the sprite, in fractions from its top-left corner, in the sprite's own space.
LocalRect localRectOf(UnitRect place, Vec2 size) {
    // Fractions run down from the top while local y runs up, hence the swapped subtraction. For a
    // 2 by 1 sprite, the left half (0, 0, 0.5, 1) gives left -1, top 0.5, right 0, bottom -0.5.
    return {(place.x0 - 0.5f) * size.x, (0.5f - place.y0) * size.y, (place.x1 - 0.5f) * size.x,
            (0.5f - place.y1) * size.y};
}

}  // namespace

LocalToScreen LocalToScreen::of(const ScreenView& view, Vec2 position, float degrees, Vec2 scale) {
    // Most things stand upright: no turn spares the sine and cosine (dear in the browser).
    const float c = degrees == 0 ? 1 : std::cos(degrees * kDegrees), s = degrees == 0 ? 0 : std::sin(degrees * kDegrees);
    const float ppu = view.pixelsPerUnit;
    // Screen y points down, so the world's counter-clockwise turn keeps its look on screen.
    return {view.toScreen(position), Vec2{c, -s} * (scale.x * ppu), Vec2{-s, -c} * (scale.y * ppu)};
}

std::array<Vec2, 4> LocalToScreen::corners(LocalRect r) const {
    // Upright (mirrored or not), each side is one screen coordinate: the same sums without the
    // other axis's zeros, for hundreds of particles a frame.
    if (axisX.y == 0 && axisY.x == 0) {
        const float left = origin.x + axisX.x * r.left, right = origin.x + axisX.x * r.right;
        const float top = origin.y + axisY.y * r.top, bottom = origin.y + axisY.y * r.bottom;
        return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    }
    const LocalToScreen& at = *this;
    return {at({r.left, r.top}), at({r.right, r.top}), at({r.right, r.bottom}), at({r.left, r.bottom})};
}

Quad LocalToScreen::quad(LocalRect r, UnitRect uv) const {
    const std::array<Vec2, 4> c = corners(r);
    return {{{{c[0], {uv.x0, uv.y0}}, {c[1], {uv.x1, uv.y0}}, {c[2], {uv.x1, uv.y1}}, {c[3], {uv.x0, uv.y1}}}}};
}

float textFit(const TextLabel& label, Vec2 size) {
    float fit = 1;
    if (label.box.x > 0 && size.x > label.box.x) fit = label.box.x / size.x;
    if (label.box.y > 0 && size.y * fit > label.box.y) fit = label.box.y / size.y;
    return fit;
}

// Needs a text command, since the label is dereferenced. The fit is applied to the local
// rectangle, about the object's position, before the placement adds scale and turn.
Quad textQuad(const DrawCommand& text, Vec2 lineSize) {
    const Vec2 size = lineSize * textFit(*text.label, lineSize);
    float left = -size.x / 2;
    if (text.label->alignment == TextAlign::left) left = 0;
    if (text.label->alignment == TextAlign::right) left = -size.x;
    return text.placement.quad({left, size.y / 2, left + size.x, -size.y / 2}, {});
}

int rasterScaleFor(float screenScale) {
    // A little enlargement stays sharp enough; past that, twice or four times the pixels.
    if (screenScale <= 1.25f) return 1;
    if (screenScale <= 2.5f) return 2;
    return 4;
}

int rasterScaleOf(const Object& object) { return rasterScaleForDrawn(drawnScale(object)); }

void DrawList::build(World& world, Vec2 screenPixels, const SpriteSizes& spriteSize) {
    commands_.clear();
    particles_.clear();
    entries_.clear();
    const Camera* camera = world.mainCamera();
    if (!camera) return;
    view_ = ScreenView::of(*camera, screenPixels);

    gatherDrawables(world);
    for (size_t i = 0; i < drawables_.size(); ++i) {  // creation order
        const Entry& d = drawables_[i];
        if (!d.component->isActiveAndEnabled()) continue;
        entries_.push_back({sortingOrderOf(d), int(i), d.kind, d.component});
    }
    // Creation order breaks ties: a plain sort, which needs no buffer of its own each frame.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.created < b.created;
    });
    for (const Entry& e : entries_) {
        switch (e.kind) {
            case Entry::Kind::sprite: addSprite(world, static_cast<const SpriteRenderer&>(*e.component), spriteSize); break;
            case Entry::Kind::text: addText(world, static_cast<const TextLabel&>(*e.component)); break;
            case Entry::Kind::particles:
                addParticles(static_cast<const ParticleSystem&>(*e.component), spriteSize);
                break;
        }
    }
}

// What can draw, told apart once each time components come or go rather than cast every frame.
void DrawList::gatherDrawables(const World& world) {
    if (drawablesOf_ == &world && drawablesGeneration_ == world.componentsGeneration()) return;
    drawablesOf_ = &world;
    drawablesGeneration_ = world.componentsGeneration();
    drawables_.clear();
    for (const Component* c : world.components()) {
        if (dynamic_cast<const SpriteRenderer*>(c))
            drawables_.push_back({0, 0, Entry::Kind::sprite, c});
        else if (dynamic_cast<const TextLabel*>(c))
            drawables_.push_back({0, 0, Entry::Kind::text, c});
        else if (dynamic_cast<const ParticleSystem*>(c))
            drawables_.push_back({0, 0, Entry::Kind::particles, c});
    }
}

int DrawList::sortingOrderOf(const Entry& e) {
    switch (e.kind) {
        case Entry::Kind::sprite: return static_cast<const SpriteRenderer&>(*e.component).sortingOrder;
        case Entry::Kind::text: return static_cast<const TextLabel&>(*e.component).sortingOrder;
        case Entry::Kind::particles: return static_cast<const ParticleSystem&>(*e.component).sortingOrder;
    }
    return 0;
}

void DrawList::addSprite(World& world, const SpriteRenderer& r, const SpriteSizes& spriteSize) {
    if (!r.sprite || r.color.a <= 0) return;
    const Vec2 size = spriteSize(r.sprite.id);
    if (size.x <= 0 || size.y <= 0) return;
    const Object& o = r.object();

    std::optional<ScreenRect> clip;
    if (const SpriteMask* mask = r.mask.get(); mask && mask->isActiveAndEnabled()) {
        const Vec3 scale = mask->object().lossyScale();
        clip = view_.toScreen(xy(mask->object().position()),
                              {std::abs(mask->size.x * scale.x), std::abs(mask->size.y * scale.y)});
        if (clip->empty()) return;
    }
    float fill = 1;
    // A renderer alone on its object (most are) has no fill beside it: no cast to look for one.
    if (const ImageFill* f = o.components().size() > 1 ? o.getComponent<ImageFill>() : nullptr; f && f->isActiveAndEnabled())
        fill = f->fillAmount;
    const Vec2 offset = r.material.empty() ? Vec2{} : world.materials().offset(r.material);

    const SpritePieces pieces = spritePieces(fill, offset);
    if (pieces.count == 0) return;
    const Vec2 scale = drawnScale(o);
    const LocalToScreen at = LocalToScreen::of(view_, xy(o.position()), o.eulerAngles().z,
                                               {r.flipX ? -scale.x : scale.x, r.flipY ? -scale.y : scale.y});
    DrawCommand& command = commands_.emplace_back();  // made in place: a command is a few hundred bytes
    command.color = r.color;
    command.spriteId = r.sprite.id;
    command.scrolls = !r.material.empty();
    command.clip = clip;
    command.rasterScale = rasterScaleForDrawn(scale);
    for (const SpritePiece& piece : pieces)
        command.quads[size_t(command.quadCount++)] = at.quad(localRectOf(piece.place, size), piece.source);
}

void DrawList::addText(World& world, const TextLabel& label) {
    if (label.text.empty() || label.size <= 0 || label.color.a <= 0) return;
    const Object& o = label.object();
    const Vec2 scale = drawnScale(o);
    DrawCommand command;
    command.kind = DrawCommand::Kind::text;
    command.color = label.color;
    command.label = &label;
    command.text = &world.words()(label.text);
    command.fontPixels = label.size * view_.pixelsPerUnit;
    command.placement = LocalToScreen::of(view_, xy(o.position()), o.eulerAngles().z, {scale.x, scale.y});
    commands_.push_back(command);
}

void DrawList::addParticles(const ParticleSystem& system, const SpriteSizes& spriteSize) {
    Vec2 size = system.sprite ? spriteSize(system.sprite.id) : Vec2{};
    const bool dot = size.x <= 0 || size.y <= 0;
    if (dot) size = {1, 1};
    const float longest = std::max(size.x, size.y);
    const LocalRect rect{-size.x / 2, size.y / 2, size.x / 2, -size.y / 2};
    const size_t first = particles_.size();
    particles_.reserve(first + system.particles().size());
    for (const Particle& p : system.particles()) {
        if (p.size <= 0 || p.color.a <= 0) continue;
        const float s = p.size / longest;  // the particle's size is its picture's longer side
        particles_.push_back({LocalToScreen::of(view_, xy(p.position), p.rotation, {s, s}).corners(rect), p.color});
    }
    if (particles_.size() == first) return;
    DrawCommand& command = commands_.emplace_back();
    command.kind = dot ? DrawCommand::Kind::dot : DrawCommand::Kind::sprite;
    command.spriteId = dot ? -1 : system.sprite.id;
    command.firstParticle = int(first);
    command.particleCount = int(particles_.size() - first);
}

}  // namespace nk
