// What a picture's pixels cover: opaque only when every pixel is, and the part outside which every
// pixel is see-through, one pixel wider round what shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SvgRasteriser.h"

namespace {

// A picture drawn in letters, one a pixel: '#' opaque, '+' half seen through, '.' clear.
nk::SurfacePtr picture(const std::vector<std::string>& rows) {
    const int w = int(rows[0].size()), h = int(rows.size());
    nk::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Uint8 alpha = rows[size_t(y)][size_t(x)] == '#' ? 0xFF : rows[size_t(y)][size_t(x)] == '+' ? 0x80 : 0;
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, 200, 100, 50, alpha);
        }
    return s;
}

struct Case {
    const char* what;
    std::vector<std::string> rows;
    bool opaque;
    nk::UnitRect content;
};

TEST(Coverage, OpaqueOnlyWhenEveryPixelIsAndTheContentBoundsWhatShows) {
    const Case cases[] = {
        {"all opaque", {"####", "####"}, true, {0, 0, 1, 1}},
        {"one pixel half through", {"####", "##+#"}, false, {0, 0, 1, 1}},
        {"a clear row", {"####", "...."}, false, {0, 0, 1, 1}},
        {"a shape in a clear margin",
         {"..........", "..........", "....#.....", "...+##....", "..........", "..........", "..........",
          ".........."},
         false,
         {0.2f, 0.125f, 0.7f, 0.625f}},
        {"only the right edge shows", {"......#", "......."}, false, {5 / 7.0f, 0, 1, 1}},
        {"nothing shows", {"....", "...."}, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const nk::SurfacePtr s = picture(c.rows);
        const nk::Coverage got = nk::coverageOf(s.get());
        EXPECT_EQ(got.opaque, c.opaque) << c.what;
        EXPECT_FLOAT_EQ(got.content.x0, c.content.x0) << c.what;
        EXPECT_FLOAT_EQ(got.content.y0, c.content.y0) << c.what;
        EXPECT_FLOAT_EQ(got.content.x1, c.content.x1) << c.what;
        EXPECT_FLOAT_EQ(got.content.y1, c.content.y1) << c.what;
    }
}

}  // namespace
