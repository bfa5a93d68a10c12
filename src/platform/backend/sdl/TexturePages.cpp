#include "platform/backend/sdl/TexturePages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace nk {

namespace {
constexpr int kPad = 1;             // a linear filter reads half a texel past the picture's edge
constexpr int kPageSide = 2048;     // every renderer the game meets makes textures this big
constexpr int kLargestShared = 256;  // a side: a bigger picture (a bowl, a panel) would leave pages emptier

// Repeats the picture's edge pixels into the padding round it (what a texture of its own clamps to).
void padEdges(SDL_Surface* s) {
    static_assert(kPad == 1, "one row and one column of edge pixels a side");
    auto* pixels = static_cast<Uint8*>(s->pixels);
    for (int y = 1; y < s->h - 1; ++y) {
        auto* row = reinterpret_cast<Uint32*>(pixels + y * s->pitch);
        row[0] = row[1];
        row[s->w - 1] = row[s->w - 2];
    }
    std::memcpy(pixels, pixels + s->pitch, size_t(s->w) * 4);
    std::memcpy(pixels + (s->h - 1) * s->pitch, pixels + (s->h - 2) * s->pitch, size_t(s->w) * 4);
}

// The tops of what is placed so far, left to right across the page, each a run at one height.
// The search below lays a group out a hundred times: the skyline keeps its buffers between uses,
// since every allocation in the browser's build is a trip out to the page's script.
struct Skyline {
    struct Run {
        int x, y, w;
    };
    std::vector<Run> runs, next;

    void reset(int width) {
        runs.clear();
        runs.push_back({0, 0, width});
    }
    // The lowest, then leftmost, place for a box, within the page's width and `limit` high; none
    // when it does not fit.
    std::optional<SDL_Point> lowest(int w, int h, int width, int limit) const {
        std::optional<SDL_Point> best;
        for (size_t i = 0; i < runs.size() && runs[i].x + w <= width; ++i) {
            int y = 0;
            for (size_t j = i; j < runs.size() && runs[j].x < runs[i].x + w; ++j) y = std::max(y, runs[j].y);
            if (y + h <= limit && (!best || y < best->y)) best = SDL_Point{runs[i].x, y};
        }
        return best;
    }
    void place(SDL_Point at, int w, int h) {
        next.clear();
        bool added = false;
        for (const Run& r : runs) {
            const int end = r.x + r.w;
            if (end <= at.x) {
                next.push_back(r);
                continue;
            }
            if (r.x < at.x) next.push_back({r.x, r.y, at.x - r.x});
            if (!added) next.push_back({at.x, at.y + h, w}), added = true;
            if (end > at.x + w) next.push_back({std::max(r.x, at.x + w), r.y, end - std::max(r.x, at.x + w)});
        }
        runs.clear();
        for (const Run& r : next) {
            if (!runs.empty() && runs.back().y == r.y) runs.back().w += r.w;
            else runs.push_back(r);
        }
    }
};

// Where each picture goes (its padded box's corner, on which page) and how big each page is.
struct Layout {
    std::vector<int> pageOf;
    std::vector<SDL_Point> at;
    std::vector<SDL_Point> pages;  // width, height

    size_t pixels() const {
        size_t sum = 0;
        for (const SDL_Point& p : pages) sum += size_t(p.x) * size_t(p.y);
        return sum;
    }
};

// Lays the pictures (indices into `sizes`, in that order) out on pages `width` wide.
void layOut(const std::vector<PictureSize>& sizes, const std::vector<size_t>& order, int width, Skyline& sky, Layout& out) {
    out.pageOf.assign(sizes.size(), -1);
    out.at.assign(sizes.size(), SDL_Point{});
    out.pages.clear();
    for (size_t i : order) {
        const int w = sizes[i].width + 2 * kPad, h = sizes[i].height + 2 * kPad;
        std::optional<SDL_Point> at = out.pages.empty() ? std::nullopt : sky.lowest(w, h, width, kPageSide);
        if (!at) {
            out.pages.push_back({0, 0});
            sky.reset(width);
            at = SDL_Point{0, 0};
        }
        sky.place(*at, w, h);
        out.pageOf[i] = int(out.pages.size()) - 1;
        out.at[i] = *at;
        SDL_Point& page = out.pages.back();
        page = {std::max(page.x, at->x + w), std::max(page.y, at->y + h)};
    }
}

}  // namespace

std::vector<std::optional<PagePlace>> layOutPages(const std::vector<PictureSize>& sizes) {
    std::vector<std::optional<PagePlace>> places(sizes.size());
    std::vector<size_t> shared;
    for (size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i].width > 0 && sizes[i].height > 0 && sizes[i].width <= kLargestShared && sizes[i].height <= kLargestShared)
            shared.push_back(i);
    if (shared.size() < 2) return places;  // alone, it is as well off on its own
    // A few orders and widths, kept the best: the fewest pages, then the fewest pixels.
    using Longer = bool (*)(PictureSize, PictureSize);
    const Longer orders[] = {
        [](PictureSize a, PictureSize b) { return a.height > b.height; },
        [](PictureSize a, PictureSize b) { return a.width > b.width; },
        [](PictureSize a, PictureSize b) { return a.width * a.height > b.width * b.height; },
        [](PictureSize a, PictureSize b) { return std::max(a.width, a.height) > std::max(b.width, b.height); },
    };
    Skyline sky;
    Layout tried, best;
    std::pair<size_t, size_t> bestCost{SIZE_MAX, SIZE_MAX};
    std::vector<size_t> order;
    for (const Longer longer : orders) {
        order = shared;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return longer(sizes[a], sizes[b]); });
        for (int width = kLargestShared + 2 * kPad; width <= kPageSide; width += 64) {
            layOut(sizes, order, width, sky, tried);
            if (const std::pair cost{tried.pages.size(), tried.pixels()}; cost < bestCost) bestCost = cost, std::swap(best, tried);
        }
    }
    std::vector<std::shared_ptr<TexturePage>> pages;
    for (const SDL_Point& p : best.pages) {
        pages.push_back(std::make_shared<TexturePage>());
        pages.back()->width = p.x;
        pages.back()->height = p.y;
    }
    for (size_t i : shared)
        places[i] = PagePlace{pages[size_t(best.pageOf[i])],
                              {best.at[i].x + kPad, best.at[i].y + kPad, sizes[i].width, sizes[i].height}};
    return places;
}

bool putOnPage(SDL_Renderer* renderer, const PagePlace& place, SDL_Surface* picture) {
    TexturePage& page = *place.page;
    if (page.failed || !picture || picture->w != place.rect.w || picture->h != place.rect.h) return false;
    if (!page.texture) {
        page.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height));
        page.failed = !page.texture;
        if (page.failed) return false;
        SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
    }
    // One upload a picture, its padding with it: each is a call to the GPU, dear in a browser.
    SurfacePtr padded(SDL_CreateRGBSurfaceWithFormat(0, picture->w + 2 * kPad, picture->h + 2 * kPad, 32, SDL_PIXELFORMAT_RGBA32));
    if (!padded) return false;
    SDL_Rect inside{kPad, kPad, picture->w, picture->h};
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);  // copied as it is, alpha and all
    if (SDL_BlitSurface(picture, nullptr, padded.get(), &inside) != 0) return false;
    padEdges(padded.get());
    const SDL_Rect box{place.rect.x - kPad, place.rect.y - kPad, padded->w, padded->h};
    return SDL_UpdateTexture(page.texture.get(), &box, padded->pixels, padded->pitch) == 0;
}

UnitRect pageFrame(const PagePlace& place) {
    const float w = float(place.rect.w), h = float(place.rect.h);
    const float pw = float(place.page->width), ph = float(place.page->height);
    return {-float(place.rect.x) / w, -float(place.rect.y) / h, (pw - float(place.rect.x)) / w, (ph - float(place.rect.y)) / h};
}

}  // namespace nk
