// Small pictures share texture pages: laid out without touching, on pages just big enough (a picture
// with nothing to share with keeps a texture of its own), and drawn from their places exactly as
// from textures of their own, no neighbour bleeding in at the edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlOffscreen.h"
#include "platform/backend/sdl/TexturePages.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;

namespace {

// The padded boxes (one pixel round each picture) of two places on one page overlap.
bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x - 1 < b.x + b.w + 1 && b.x - 1 < a.x + a.w + 1 && a.y - 1 < b.y + b.h + 1 && b.y - 1 < a.y + a.h + 1;
}

struct LayoutCase {
    const char* what;
    std::vector<nk::PictureSize> sizes;
    int pages;  // how many pages they take
};

}  // namespace

TEST(TexturePages, LayOutSmallPicturesApartOnPagesJustBigEnoughAndLeaveBigOnesAlone) {
    const LayoutCase cases[] = {
        {"one alone", {{40, 30}}, 0},
        {"a row of mixed heights", {{40, 30}, {100, 80}, {12, 12}, {60, 80}}, 1},
        {"eight sprites, a coin and a spark", {{256, 256}, {256, 256}, {256, 256}, {256, 256}, {256, 256}, {256, 256},
                                               {256, 256}, {256, 256}, {96, 96}, {24, 24}}, 1},
        {"more than a page holds", std::vector<nk::PictureSize>(70, {250, 250}), 2},
        {"too big to share, or nothing", {{600, 20}, {20, 257}, {0, 0}, {30, 30}, {30, 30}}, 1},
        {"one left to share", {{600, 20}, {30, 30}}, 0},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto places = nk::layOutPages(c.sizes);
        ASSERT_EQ(places.size(), c.sizes.size());
        std::vector<const nk::TexturePage*> pages;
        for (size_t i = 0; i < places.size(); ++i) {
            const nk::PictureSize s = c.sizes[i];
            const bool shares = c.pages > 0 && s.width > 0 && s.height > 0 && s.width <= 256 && s.height <= 256;
            ASSERT_EQ(places[i].has_value(), shares) << "picture " << i;
            if (!shares) continue;
            const nk::PagePlace& p = *places[i];
            EXPECT_EQ(p.rect.w, s.width);
            EXPECT_EQ(p.rect.h, s.height);
            EXPECT_TRUE(p.rect.x >= 1 && p.rect.y >= 1 && p.rect.x + p.rect.w + 1 <= p.page->width &&
                        p.rect.y + p.rect.h + 1 <= p.page->height)
                << "picture " << i << " and its edge lie on its page";
            for (size_t j = 0; j < i; ++j) {
                if (places[j] && places[j]->page == p.page) {
                    EXPECT_FALSE(overlap(places[j]->rect, p.rect)) << i << " and " << j;
                }
            }
            if (std::find(pages.begin(), pages.end(), p.page.get()) == pages.end()) pages.push_back(p.page.get());
        }
        EXPECT_EQ(int(pages.size()), c.pages);
        for (const nk::TexturePage* page : pages) {
            EXPECT_LE(page->width, 2048);
            EXPECT_LE(page->height, 2048);
            // Just big enough: some picture reaches each of its far edges.
            bool right = false, bottom = false;
            for (const auto& p : places)
                if (p && p->page.get() == page) {
                    right = right || p->rect.x + p->rect.w + 1 == page->width;
                    bottom = bottom || p->rect.y + p->rect.h + 1 == page->height;
                }
            EXPECT_TRUE(right && bottom);
        }
    }
}

namespace {

nk::SurfacePtr filled(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    nk::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, r, g, b, 0xFF));
    return s;
}

}  // namespace

// Two opaque squares side by side on one page, each drawn sixteen times its size with a linear filter:
// every pixel of each is its own colour, to its edges, as from a texture of its own.
TEST(TexturePages, APictureDrawnFromItsPlaceShowsNoneOfItsNeighbour) {
    HeadlessWorld w{HeadlessOptions{.dataDir = {}, .screen = {256, 128}, .camera = false}};
    std::string error;
    auto frames = nk::SdlOffscreen::open(w.world(), {256, 128}, error);
    if (!frames) GTEST_SKIP() << "no offscreen frames here: " << error;
    SDL_Renderer* renderer = frames->canvas().renderer();

    const auto places = nk::layOutPages({{8, 8}, {8, 8}});
    ASSERT_TRUE(places[0] && places[1] && places[0]->page == places[1]->page);
    const nk::SurfacePtr red = filled(8, 8, 0xFF, 0, 0), blue = filled(8, 8, 0, 0, 0xFF);
    ASSERT_TRUE(nk::putOnPage(renderer, *places[0], red.get()));
    ASSERT_TRUE(nk::putOnPage(renderer, *places[1], blue.get()));
    EXPECT_FALSE(nk::putOnPage(renderer, *places[0], filled(9, 8, 0, 0xFF, 0).get())) << "not the place's size";

    SDL_SetRenderDrawColor(renderer, 0xFF, 0xFF, 0xFF, 0xFF);
    SDL_RenderClear(renderer);
    for (int i = 0; i < 2; ++i) {
        const nk::UnitRect f = nk::pageFrame(*places[size_t(i)]);
        const auto uv = [&](float u, float v) { return SDL_FPoint{(u - f.x0) / (f.x1 - f.x0), (v - f.y0) / (f.y1 - f.y0)}; };
        const float x0 = float(i) * 128;
        const SDL_Color white{0xFF, 0xFF, 0xFF, 0xFF};
        const SDL_Vertex corners[4] = {{{x0, 0}, white, uv(0, 0)}, {{x0 + 128, 0}, white, uv(1, 0)},
                                       {{x0 + 128, 128}, white, uv(1, 1)}, {{x0, 128}, white, uv(0, 1)}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, places[0]->page->texture.get(), corners, 4, indices, 6);
    }
    std::vector<Uint8> pixels(256 * 128 * 3);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), 256 * 3), 0) << SDL_GetError();
    int wrong = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) {
            const Uint8* p = &pixels[size_t(y * 256 + x) * 3];
            const bool isRed = p[0] == 0xFF && p[1] == 0 && p[2] == 0, isBlue = p[0] == 0 && p[1] == 0 && p[2] == 0xFF;
            if (!(x < 128 ? isRed : isBlue)) ++wrong;
        }
    EXPECT_EQ(wrong, 0) << "pixels showing a neighbour, the page's empty corner or the clear";
}
