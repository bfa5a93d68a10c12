#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backend/sdl/SdlTextTextures.h"

namespace {

// A software renderer on a plain surface: no display needed, the same text code.
class SdlTextTextures : public ::testing::Test {
protected:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{
        SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    nk::RendererPtr renderer_{surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr};
    nk::SdlTextTextures lines{renderer_.get(), [](const std::string&) {}};
};

TEST_F(SdlTextTextures, AtASceneChangeTheLinesTheNewSceneDoesNotDrawGoAtOnce) {
    const nk::Color white{1, 1, 1, 1};
    if (!lines.line("Play", 40, white)) GTEST_SKIP() << "no font file on this machine";

    lines.line("Unlock it", 40, white);
    lines.line("Penne", 40, white, nk::SdlTextTextures::Use::ahead);  // for a scene still to come
    lines.endFrame(1);
    lines.line("Play", 40, white);
    lines.endFrame(1);
    EXPECT_EQ(lines.linesHeld(), 3u) << "within a scene a line not drawn for a frame stays";

    lines.line("Play", 40, white);  // on an object that survives the load
    lines.line("+100", 40, white);
    lines.endFrame(2);
    EXPECT_EQ(lines.linesHeld(), 3u)
        << "the old scene's \"Unlock it\" went; what the new one drew and \"Penne\", still to come, stay";
}

// A line not drawn for a few seconds is let go, and with the last drawn line at a letter size go
// that size's fonts (each keeps its letters' pictures); one rendered ahead keeps no fonts open and
// waits longer for its scene.
TEST_F(SdlTextTextures, LinesAndTheirFontsAreLetGoWhenNoLongerDrawn) {
    const nk::Color brown{0.35f, 0.23f, 0.13f, 1};
    if (!lines.line("60", 20, brown)) GTEST_SKIP() << "no font file on this machine";
    lines.line("Penne", 30, brown, nk::SdlTextTextures::Use::ahead);
    lines.line("Fusilli", 30, brown, nk::SdlTextTextures::Use::ahead);
    EXPECT_EQ(lines.sizesOpen(), 1u) << "only the drawn line's size";
    const uint64_t rendered = lines.linesRendered();

    for (int frame = 0; frame < 400; ++frame) lines.endFrame(0);
    EXPECT_EQ(lines.sizesOpen(), 0u) << "its line let go, the drawn size closed";
    ASSERT_TRUE(lines.line("Penne", 30, brown));
    EXPECT_EQ(lines.linesRendered(), rendered) << "made ahead and kept: drawn without rendering it again";
    ASSERT_TRUE(lines.line("60", 20, brown));
    EXPECT_EQ(lines.linesRendered(), rendered + 1) << "let go: rendered again";

    for (int frame = 0; frame < 400; ++frame) lines.endFrame(0);
    EXPECT_EQ(lines.sizesOpen(), 0u) << "nothing drawn since: every size closed";
    ASSERT_TRUE(lines.line("Fusilli", 30, brown));
    EXPECT_EQ(lines.linesRendered(), rendered + 2);
}

}  // namespace
