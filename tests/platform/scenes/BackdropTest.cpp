/*
 * Loads the scenes of the build order one by one into a fresh headless world and compares the
 * rectangle of the backdrop with the area Stage gives as shown around the camera. The picture's
 * size comes from its SVG file, so nothing has to be drawn. Scenes without a file, a camera or a
 * picture are passed over, and the count at the end keeps the test from succeeding on too few.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Stage.h"
#include "platform/render/SvgSize.h"
#include "platform/scenes/SceneLoader.h"
#include "support/HeadlessWorld.h"

namespace {

// Every scene of the build that draws a picture: its backdrop (the sprite drawn first) covers all that
// the widest (32:9) and the tallest (4:3) supported window show, so no plain bar ever shows.
TEST(Backdrop, EveryScenesBackdropCoversTheWidestAndTallestView) {
    testing_support::HeadlessOptions options;
    // The world adds no camera of its own, so the one found below belongs to the scene.
    options.camera = false;
    const std::vector<std::string> build = testing_support::HeadlessWorld(options)->scenes().buildOrder();
    int checked = 0;
    for (const std::string& scene : build) {
        if (!std::filesystem::exists(std::string(NOODLE_ASSETS_DIR) + "/scenes/" + scene + ".json")) continue;
        SCOPED_TRACE(scene);
        testing_support::HeadlessWorld w(options);
        w->loadSceneNow(scene);
        const nk::Camera* camera = w->mainCamera();
        if (!camera) continue;

        const nk::SpriteRenderer* backdrop = nullptr;
        for (const nk::Component* c : w->components())
            if (auto* r = dynamic_cast<const nk::SpriteRenderer*>(c); r && r->isActiveAndEnabled() && r->sprite)
                if (!backdrop || r->sortingOrder < backdrop->sortingOrder) backdrop = r;
        if (!backdrop) continue;  // the boot scene draws no picture at all
        SCOPED_TRACE(backdrop->object().name());

        const auto picture = nk::svgFileSize(w->sprites().path(backdrop->sprite.id));
        ASSERT_TRUE(picture);
        const nk::Vec3 scale = backdrop->object().lossyScale(), at = backdrop->object().position();
        // A hundred picture units make one world unit: a picture 2520 wide at scale 1 reaches 12.6
        // to either side. A mirrored sprite has a negative scale, hence the absolute value.
        const nk::Vec2 half{picture->x / 100 * std::abs(scale.x) / 2, picture->y / 100 * std::abs(scale.y) / 2};
        const nk::Vec3 eye = camera->object().position();
        EXPECT_LE(at.x - half.x, eye.x - nk::Stage::kShownHalfSize.x);
        EXPECT_GE(at.x + half.x, eye.x + nk::Stage::kShownHalfSize.x);
        EXPECT_LE(at.y - half.y, eye.y - nk::Stage::kShownHalfSize.y);
        EXPECT_GE(at.y + half.y, eye.y + nk::Stage::kShownHalfSize.y);
        ++checked;
    }
    EXPECT_GE(checked, 5) << "the splash, loading, menu, selection and kitchen scenes at least";
}

}  // namespace
