#include "interaction/HintHand.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenView.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgSize.h"

namespace noodle {

namespace {

constexpr float kMargin = 0.12f;  // from the picture's edges and the heads-up parts, in world units
constexpr float kPulse = 0.1f;    // a hand's pulse grows it up to this share past its size
constexpr float kMoved = 0.01f;   // less than this is the same place

// The heads-up parts of a step; a hand never covers them.
constexpr const char* kKeptClear[] = {"coinbar", "bartrack", "home"};

nk::SpriteRenderer* rendererOf(const nk::Object& o) { return o.getComponent<nk::SpriteRenderer>(); }

// Half the world size a renderer draws, turned with its object.
std::optional<nk::Vec2> halfSizeOf(nk::World& world, const nk::SpriteRenderer& r) {
    if (!r.sprite) return std::nullopt;
    // Read once a picture: the hand asks every frame.
    static std::map<std::string, std::optional<nk::Vec2>> sizes;
    const std::string& path = world.sprites().path(r.sprite.id);
    auto known = sizes.find(path);
    if (known == sizes.end())
        known = sizes.emplace(path, path.ends_with(".png") ? nk::pngFileSize(path) : nk::svgFileSize(path)).first;
    const std::optional<nk::Vec2>& picture = known->second;
    if (!picture) return std::nullopt;
    const nk::Vec3 scale = r.object().lossyScale();
    nk::Vec2 half{std::abs(picture->x * scale.x) / 200, std::abs(picture->y * scale.y) / 200};
    const float turn = std::fmod(std::abs(r.object().eulerAngles().z), 180.0f);
    if (turn > 45 && turn < 135) std::swap(half.x, half.y);
    return half;
}

bool overlaps(nk::Vec2 aCentre, nk::Vec2 aHalf, nk::Vec2 bCentre, nk::Vec2 bHalf) {
    return std::abs(aCentre.x - bCentre.x) < aHalf.x + bHalf.x && std::abs(aCentre.y - bCentre.y) < aHalf.y + bHalf.y;
}

}  // namespace

std::optional<HintHand::Rect> HintHand::placed(nk::Vec2 given, nk::Vec2 half) const {
    nk::World& w = world();
    const nk::Camera* camera = w.mainCamera();
    if (!camera) return std::nullopt;
    const nk::Vec3 eye = camera->object().position();
    const nk::Vec2 shown = camera->halfExtents();
    const auto inside = [&](nk::Vec2 c) {
        const float spanX = std::max(0.0f, shown.x - half.x - kMargin),
                    spanY = std::max(0.0f, shown.y - half.y - kMargin);
        return nk::Vec2{std::clamp(c.x, eye.x - spanX, eye.x + spanX), std::clamp(c.y, eye.y - spanY, eye.y + spanY)};
    };
    nk::Vec2 centre = inside(given);
    for (const char* name : kKeptClear) {
        const nk::Object* part = w.find(name);
        const nk::SpriteRenderer* look = part ? rendererOf(*part) : nullptr;
        if (!look || !part->activeInHierarchy() || !look->isActiveAndEnabled()) continue;
        const auto partHalf = halfSizeOf(w, *look);
        if (!partHalf) continue;
        const nk::Vec2 partCentre{part->position().x, part->position().y};
        const nk::Vec2 clearHalf = *partHalf + nk::Vec2{kMargin, kMargin};
        if (overlaps(centre, half, partCentre, clearHalf)) centre.y = partCentre.y - clearHalf.y - half.y;
    }
    return Rect{inside(centre), half};
}

void HintHand::sync() {
    const nk::SpriteRenderer* r = rendererOf(object());
    const bool visible = r && r->isActiveAndEnabled() && !destroyed();
    if (!visible) {
        if (shown_) trace(false);
        return;
    }
    nk::Object& hand = object();
    if (!shown_ || hand.localPosition() != placedAt_) given_ = hand.localPosition();  // a new place was given
    // The given place in world units, then the placed one back in the parent's.
    const nk::Vec3 givenWorld = hand.parent() ? hand.parent()->localToWorldPoint(given_) : given_;
    if (!shown_) {  // its size as it appears: the pulse would move a hand held at the edge every frame
        const auto half = halfSizeOf(world(), *r);
        if (!half) return;
        half_ = *half * (1 + kPulse);
    }
    const auto rect = placed({givenWorld.x, givenWorld.y}, half_);
    if (!rect) return;
    hand.setPosition({rect->centre.x, rect->centre.y, givenWorld.z});
    placedAt_ = hand.localPosition();
    const nk::Vec2 moved = rect->centre - shownAt_;
    if (!shown_ || std::abs(moved.x) > kMoved || std::abs(moved.y) > kMoved) trace(true, rect->centre, rect->half);
}

void HintHand::OnDisable() {
    if (shown_) trace(false);
}

void HintHand::trace(bool shown, nk::Vec2 centre, nk::Vec2 half) {
    shown_ = shown;
    nk::World& w = world();
    if (!shown) {
        w.traceEvent("hint_hidden", {{"scene", w.sceneName()}});
        return;
    }
    shownAt_ = centre;
    const nk::Camera* camera = w.mainCamera();
    const nk::ScreenRect px = nk::ScreenView::of(*camera, w.screenSize()).toScreen(centre, half * 2);
    w.traceEvent("hint_shown", {{"scene", w.sceneName()},
                                {"x", std::round(px.x)},
                                {"y", std::round(px.y)},
                                {"w", std::round(px.w)},
                                {"h", std::round(px.h)}});
}

void showHint(nk::Object* hand, bool shown) {
    if (!hand) return;
    if (auto* r = rendererOf(*hand)) r->setEnabled(shown);
    if (auto* hint = hand->getComponent<HintHand>()) hint->sync();
}

}  // namespace noodle
