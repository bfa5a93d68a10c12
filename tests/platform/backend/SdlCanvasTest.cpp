#include <gtest/gtest.h>

#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/SceneFolder.h"
#include "platform/backend/sdl/SdlOffscreen.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SvgSize.h"

using nlohmann::json;
using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;
using testing_support::SceneFolder;

namespace {

json sprite(const char* name, const char* picture, int order, json at = {0, 0}, json scale = {1, 1},
            json color = {1, 1, 1, 1}) {
    return {{"name", name},
            {"position", at},
            {"scale", scale},
            {"components", {{{"type", "SpriteRenderer"}, {"sprite", picture}, {"sortingOrder", order}, {"color", color}}}}};
}

const json kHalfBlack = {0, 0, 0, 0.5};

// The kitchen's backdrop, a coin on it, then `veils`, then a carton of milk above them all.
json kitchen(std::vector<json> veils, bool backdrop = true) {
    json objects = json::array({{{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}}}}});
    if (backdrop) objects.push_back(sprite("wall", "bg_splash", 0));
    objects.push_back(sprite("coin", "coin", 1, {-4, -2}));
    for (json& veil : veils) objects.push_back(veil);
    objects.push_back(sprite("milk", "milk", 20));
    return {{"objects", objects}};
}

using Pixel = std::array<int, 3>;

struct Frame {
    nk::SurfacePtr shot;
    Pixel at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * shot->format->BytesPerPixel;
        return {p[0], p[1], p[2]};
    }
};

std::optional<Frame> frameOf(const std::string& scene, std::string& error) {
    SceneFolder folder{{{"Kitchen", kitchen({})},
                        {"Veiled", kitchen({sprite("veil", "bg_splash", 10, {0, 0}, {1, 1}, kHalfBlack)})},
                        {"TwiceVeiled", kitchen({sprite("veil", "bg_splash", 10, {0, 0}, {1, 1}, kHalfBlack),
                                                 sprite("veil2", "veil", 11, {0, 0}, {252, 110}, kHalfBlack)})},
                        {"HalfVeiled", kitchen({sprite("veil", "veil", 10, {-3.5, 0}, {70, 80}, kHalfBlack)})},
                        {"Bare", kitchen({}, false)},
                        {"BareVeiled", kitchen({sprite("veil", "veil", 10, {0, 0}, {252, 110}, kHalfBlack)}, false)}}};
    HeadlessWorld w{HeadlessOptions{.dataDir = {}, .screen = {320, 180}, .assetsDir = folder.path(), .camera = false}};
    auto frames = nk::SdlOffscreen::open(w.world(), {320, 180}, error);
    if (!frames) return std::nullopt;
    w->loadSceneNow(scene);
    frames->canvas().draw(w.world());
    const std::string path = w.dataDir() + "/frame.png";
    if (!frames->canvas().savePng(path, error)) return std::nullopt;
    return Frame{nk::SurfacePtr(IMG_Load(path.c_str()))};
}

void expectShade(const Pixel& seen, const Pixel& plain, float shade, const std::string& what) {
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], plain[i] * shade, 2.0) << what << ", channel " << i;
}

}  // namespace

// A pop-up's veil darkens everything below it and nothing above it, however it is drawn: a
// picture over the whole screen, two of them, or one over a part of it; with or without a backdrop.
TEST(Veils, DarkenWhatIsBelowThemAndNothingAbove) {
    std::string error;
    const std::optional<Frame> plain = frameOf("Kitchen", error);
    if (!plain) GTEST_SKIP() << "no offscreen frames here: " << error;
    const std::optional<Frame> bare = frameOf("Bare", error);
    ASSERT_TRUE(bare) << error;
    // The screen's corner and right edge show the backdrop, the coin sits at (57, 141), the milk in the middle.
    const std::array<std::array<int, 2>, 4> spots{{{10, 10}, {310, 90}, {57, 141}, {160, 90}}};
    struct Case {
        const char* scene;
        const Frame& unveiled;
        std::array<float, 4> shades;  // at each spot
    } cases[] = {
        {"Veiled", *plain, {0.5f, 0.5f, 0.5f, 1}},
        {"TwiceVeiled", *plain, {0.25f, 0.25f, 0.25f, 1}},
        {"HalfVeiled", *plain, {0.5f, 1, 0.5f, 1}},
        {"BareVeiled", *bare, {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        const std::optional<Frame> veiled = frameOf(c.scene, error);
        ASSERT_TRUE(veiled) << error;
        for (size_t i = 0; i < spots.size(); ++i) {
            const auto [x, y] = spots[i];
            expectShade(veiled->at(x, y), c.unveiled.at(x, y), c.shades[i],
                        std::string(c.scene) + " at " + std::to_string(x) + "," + std::to_string(y));
        }
    }
}

// A system's particles go into the batch their own way: each must look as its picture drawn as a
// sprite of that size, turn and colour at that place, its see-through margin cut off (the arrow
// has one) and its place on a shared page found the same way. (Particles are drawn from the
// picture at its own size: the sprites stay under the size that would make a sharper one.)
TEST(Particles, LookAsTheirPictureDrawnAsASprite) {
    struct Spark {
        nk::Vec3 at;
        float scale, turn;
        nk::Color color;
    };
    const Spark sparks[] = {{{-1.5f, 1, 0}, 1, 0, {1, 1, 1, 1}},
                            {{0.5f, -0.5f, 0}, 0.6f, 35, {1, 0.4f, 0.2f, 0.7f}},
                            {{2, 0.8f, 0}, 1.2f, -120, {0.3f, 1, 0.6f, 0.4f}},
                            {{-2.5f, -1.2f, 0}, 0.8f, 0, {1, 1, 1, 0}}};  // clear: drawn as nothing
    std::vector<json> asSprites;
    for (size_t i = 0; i < std::size(sparks); ++i) {
        const Spark& k = sparks[i];
        json arrow = sprite(("spark" + std::to_string(i)).c_str(), "arrow_to", 15, {k.at.x, k.at.y}, {k.scale, k.scale},
                           {k.color.r, k.color.g, k.color.b, k.color.a});
        arrow["rotation"] = {0, 0, k.turn};
        asSprites.push_back(arrow);
    }
    SceneFolder folder{{{"Sprites", kitchen(asSprites)}, {"Particles", kitchen({})}}};
    std::string error;
    auto shoot = [&](const std::string& scene, bool particles) -> std::optional<Frame> {
        HeadlessWorld w{HeadlessOptions{.dataDir = {}, .screen = {640, 360}, .assetsDir = folder.path(), .camera = false}};
        auto frames = nk::SdlOffscreen::open(w.world(), {640, 360}, error);
        if (!frames) return std::nullopt;
        w->loadSceneNow(scene);
        if (particles) {
            auto* system = w->createObject("sparks")->addComponent<nk::ParticleSystem>();
            system->sprite.id = w->sprites().idOf("arrow_to");
            system->sortingOrder = 15;
            const std::optional<nk::Vec2> size = nk::svgFileSize(w->sprites().path(system->sprite.id));
            if (!size) return std::nullopt;
            const float longest = std::max(size->x, size->y) / 100;
            for (const Spark& k : sparks) {
                nk::Particle& p = system->particles().emplace_back();
                p.position = k.at, p.size = longest * k.scale, p.rotation = k.turn, p.color = k.color;
            }
        }
        frames->canvas().draw(w.world());
        const std::string path = w.dataDir() + "/frame.png";
        if (!frames->canvas().savePng(path, error)) return std::nullopt;
        return Frame{nk::SurfacePtr(IMG_Load(path.c_str()))};
    };
    const std::optional<Frame> drawn = shoot("Sprites", false);
    if (!drawn) GTEST_SKIP() << "no offscreen frames here: " << error;
    const std::optional<Frame> sparked = shoot("Particles", true);
    ASSERT_TRUE(sparked) << error;
    const std::optional<Frame> bare = shoot("Particles", false);
    ASSERT_TRUE(bare) << error;
    int differing = 0, shown = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            const Pixel a = drawn->at(x, y), b = sparked->at(x, y);
            bool differs = false;
            for (size_t i = 0; i < 3; ++i) differs |= std::abs(a[i] - b[i]) > 2;
            differing += differs;
            shown += b != bare->at(x, y);
        }
    EXPECT_EQ(differing, 0) << "pixels where the particles do not look as the sprites";
    EXPECT_GT(shown, 1000) << "the particles show";
}
