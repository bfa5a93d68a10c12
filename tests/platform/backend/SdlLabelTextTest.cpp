/*
 * Loads the main menu in a headless world at four window shapes, takes the title's command out of
 * a built DrawList and has the SDL text code place it. The resulting quad is then held against the
 * label's box, its centre and the close button's collider. The quad is in screen pixels, so world
 * sizes and places go through the list's view first. Without a font file the test skips instead of
 * failing.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/backend/sdl/SdlLabelText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/DrawList.h"
#include "support/HeadlessWorld.h"

namespace {

using nk::Vec2;

struct Shape {
    const char* name;
    Vec2 window;
};

// The rate-us card's title measured in the game's own font, as the canvas draws it: at every
// supported window shape it stays inside its box and clear of the card's close button.
TEST(SdlLabelText, TheRateUsTitleClearsTheCloseButtonAtEveryWindowShape) {
    for (const Shape shape : {Shape{"4:3", {800, 600}}, Shape{"16:9", {1920, 1080}}, Shape{"21:9", {2520, 1080}},
                              Shape{"32:9", {1920, 540}}}) {
        SCOPED_TRACE(shape.name);
        testing_support::HeadlessOptions options;
        options.screen = shape.window;
        testing_support::HeadlessWorld w(options);
        w->loadSceneNow("MainMenu");
        w->find("RateUsPanel")->setActive(true);

        // A software renderer on a plain surface: no display needed, the same text code.
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            SDL_CreateRGBSurfaceWithFormat(0, int(shape.window.x), int(shape.window.y), 32, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        ASSERT_TRUE(surface) << SDL_GetError();
        // Locals go in reverse order: the text textures first, then this renderer, then the
        // surface it draws on.
        nk::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        nk::SdlTextTextures lines(renderer.get(), [](const std::string&) {});

        nk::DrawList list;
        list.build(w.world(), shape.window, [](int) { return Vec2{1, 1}; });
        const auto* title = w->find("rate_title")->getComponent<nk::TextLabel>();
        const auto command = std::find_if(list.commands().begin(), list.commands().end(),
                                          [title](const nk::DrawCommand& c) { return c.label == title; });
        ASSERT_NE(command, list.commands().end());
        const std::optional<nk::PlacedText> placed = nk::placeLabelText(lines, *command);
        if (!placed) GTEST_SKIP() << "no font file on this machine";

        const nk::Quad& q = placed->quad;
        // Corners 0 and 2 lie diagonally opposite, top left and bottom right, so these two give
        // the whole extent.
        const float left = q.corners[0].position.x, right = q.corners[2].position.x;
        const float top = q.corners[0].position.y, bottom = q.corners[2].position.y;
        const float ppu = list.view().pixelsPerUnit;
        const nk::Vec3 at = title->object().position();
        const Vec2 centre = list.view().toScreen({at.x, at.y});
        EXPECT_LE(right - left, title->box.x * ppu + 0.5f);
        EXPECT_LE(bottom - top, title->box.y * ppu + 0.5f);
        // With a box 200 pixels wide the text must be wider than 160 and at most 200.5.
        EXPECT_GT(right - left, 0.8f * title->box.x * ppu) << "shrunk no more than it must";
        EXPECT_NEAR((left + right) / 2, centre.x, 0.5f);
        int textureWidth = 0;
        SDL_QueryTexture(placed->texture, nullptr, nullptr, &textureWidth, nullptr);
        // A quad 200 pixels wide allows a texture of 190 to 210.
        EXPECT_NEAR(float(textureWidth), right - left, 0.05f * (right - left)) << "rendered at the fitted size, not squeezed";

        const nk::Box close = w->find("rate_later")->getComponent<nk::BoxCollider>()->worldBox();
        // Only x is compared, so the y handed to toScreen does not matter.
        EXPECT_LT(right, list.view().toScreen({close.min.x, 0}).x);
    }
}

}  // namespace
