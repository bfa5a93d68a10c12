#include <gtest/gtest.h>

#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/SceneFolder.h"
#include "platform/backend/sdl/SdlOffscreen.h"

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
