#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/backend/sdl/SdlTextTextures.h"

namespace {

// A software renderer on a plain surface: no display needed, the same text code.
TEST(SdlTextTextures, AtASceneChangeTheLinesTheNewSceneDoesNotDrawGoAtOnce) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    ASSERT_TRUE(surface) << SDL_GetError();
    nk::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer) << SDL_GetError();
    nk::SdlTextTextures lines(renderer.get(), [](const std::string&) {});
    const nk::Color white{1, 1, 1, 1};
    if (!lines.line("Play", 40, white)) GTEST_SKIP() << "no font file on this machine";

    lines.line("Unlock it", 40, white);
    lines.endFrame(1);
    lines.line("Play", 40, white);
    lines.endFrame(1);
    EXPECT_EQ(lines.linesHeld(), 2u) << "within a scene a line not drawn for a frame stays";

    lines.line("Play", 40, white);  // on an object that survives the load
    lines.line("+100", 40, white);
    lines.endFrame(2);
    EXPECT_EQ(lines.linesHeld(), 2u) << "the old scene's \"Unlock it\" went, what the new one drew stays";
}

}  // namespace
