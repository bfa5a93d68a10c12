#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backend/sdl/SdlTextTextures.h"

namespace {

// A line not drawn for a few seconds is let go, and with the last drawn line at a letter size go
// that size's fonts (each keeps its letters' pictures); one rendered ahead keeps no fonts open and
// waits longer for its scene.
TEST(SdlTextTextures, LinesAndTheirFontsAreLetGoWhenNoLongerDrawn) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    ASSERT_TRUE(surface) << SDL_GetError();
    nk::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer) << SDL_GetError();
    nk::SdlTextTextures lines(renderer.get(), [](const std::string&) {});
    const nk::Color brown{0.35f, 0.23f, 0.13f, 1};
    if (!lines.line("60", 20, brown)) GTEST_SKIP() << "no font file on this machine";
    lines.line("Penne", 30, brown, nk::SdlTextTextures::Use::ahead);
    lines.line("Fusilli", 30, brown, nk::SdlTextTextures::Use::ahead);
    EXPECT_EQ(lines.sizesOpen(), 1u) << "only the drawn line's size";
    const uint64_t rendered = lines.linesRendered();

    for (int frame = 0; frame < 400; ++frame) lines.endFrame();
    EXPECT_EQ(lines.sizesOpen(), 0u) << "its line let go, the drawn size closed";
    ASSERT_TRUE(lines.line("Penne", 30, brown));
    EXPECT_EQ(lines.linesRendered(), rendered) << "made ahead and kept: drawn without rendering it again";
    ASSERT_TRUE(lines.line("60", 20, brown));
    EXPECT_EQ(lines.linesRendered(), rendered + 1) << "let go: rendered again";

    for (int frame = 0; frame < 400; ++frame) lines.endFrame();
    EXPECT_EQ(lines.sizesOpen(), 0u) << "nothing drawn since: every size closed";
    ASSERT_TRUE(lines.line("Fusilli", 30, brown));
    EXPECT_EQ(lines.linesRendered(), rendered + 2);
}

}  // namespace
