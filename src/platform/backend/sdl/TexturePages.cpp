#include "platform/backend/sdl/TexturePages.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace nk {

namespace {
constexpr int kPad = 1;             // a linear filter reads half a texel past the picture's edge
constexpr int kPageSide = 2048;     // every renderer the game meets makes textures this big
constexpr int kLargestShared = 256;  // a side: a bigger picture (a bowl, a panel) would leave pages emptier

// Copies the picture's edge pixels into the padding round its place (what a texture of its own
// clamps to), corners included: a row above and below, a column each side.
bool padEdges(SDL_Texture* page, const SDL_Rect& at, const SDL_Surface* s) {
    static_assert(kPad == 1, "one row and one column of edge pixels a side");
    const auto pixel = [s](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    };
    std::vector<Uint32> line(size_t(std::max(s->w, s->h) + 2 * kPad));
    bool ok = true;
    for (const int y : {0, s->h - 1}) {
        for (int x = -kPad; x < s->w + kPad; ++x) line[size_t(x + kPad)] = pixel(std::clamp(x, 0, s->w - 1), y);
        const SDL_Rect row{at.x - kPad, y == 0 ? at.y - kPad : at.y + s->h, s->w + 2 * kPad, kPad};
        ok = SDL_UpdateTexture(page, &row, line.data(), int(row.w * 4)) == 0 && ok;
    }
    for (const int x : {0, s->w - 1}) {
        for (int y = 0; y < s->h; ++y) line[size_t(y)] = pixel(x, y);
        const SDL_Rect column{x == 0 ? at.x - kPad : at.x + s->w, at.y, kPad, s->h};
        ok = SDL_UpdateTexture(page, &column, line.data(), 4) == 0 && ok;
    }
    return ok;
}
}  // namespace

namespace {

// The tops of what is placed so far, left to right across the page, each a run at one height.
struct Skyline {
    struct Run {
        int x, y, w;
    };
    std::vector<Run> runs;

    explicit Skyline(int width) : runs{{0, 0, width}} {}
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
        std::vector<Run> next;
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

// Lays the pictures (indices into `sizes`, in that order) out on pages `width` wide.
std::vector<std::optional<PagePlace>> layOut(const std::vector<PictureSize>& sizes, const std::vector<size_t>& order, int width) {
    std::vector<std::optional<PagePlace>> places(sizes.size());
    std::shared_ptr<TexturePage> page;
    Skyline sky(width);
    for (size_t i : order) {
        const int w = sizes[i].width + 2 * kPad, h = sizes[i].height + 2 * kPad;
        std::optional<SDL_Point> at = page ? sky.lowest(w, h, width, kPageSide) : std::nullopt;
        if (!at) {
            page = std::make_shared<TexturePage>();
            sky = Skyline(width);
            at = SDL_Point{0, 0};
        }
        sky.place(*at, w, h);
        places[i] = PagePlace{page, {at->x + kPad, at->y + kPad, sizes[i].width, sizes[i].height}};
        page->width = std::max(page->width, at->x + w);
        page->height = std::max(page->height, at->y + h);
    }
    return places;
}

}  // namespace

std::vector<std::optional<PagePlace>> layOutPages(const std::vector<PictureSize>& sizes) {
    std::vector<size_t> shared;
    for (size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i].width > 0 && sizes[i].height > 0 && sizes[i].width <= kLargestShared && sizes[i].height <= kLargestShared)
            shared.push_back(i);
    if (shared.size() < 2) return std::vector<std::optional<PagePlace>>(sizes.size());  // alone, it is as well off on its own
    // A few orders and widths, kept the best: the fewest pages, then the fewest pixels.
    using Longer = bool (*)(PictureSize, PictureSize);
    const Longer orders[] = {
        [](PictureSize a, PictureSize b) { return a.height > b.height; },
        [](PictureSize a, PictureSize b) { return a.width > b.width; },
        [](PictureSize a, PictureSize b) { return a.width * a.height > b.width * b.height; },
        [](PictureSize a, PictureSize b) { return std::max(a.width, a.height) > std::max(b.width, b.height); },
    };
    std::vector<std::optional<PagePlace>> best;
    std::pair<size_t, size_t> bestCost{SIZE_MAX, SIZE_MAX};
    for (const Longer longer : orders) {
        std::vector<size_t> order = shared;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return longer(sizes[a], sizes[b]); });
        for (int width = kLargestShared + 2 * kPad; width <= kPageSide; width += 64) {
            std::vector<std::optional<PagePlace>> places = layOut(sizes, order, width);
            std::vector<const TexturePage*> pages;
            size_t pixels = 0;
            for (const auto& p : places)
                if (p && std::find(pages.begin(), pages.end(), p->page.get()) == pages.end()) {
                    pages.push_back(p->page.get());
                    pixels += size_t(p->page->width) * size_t(p->page->height);
                }
            if (std::pair{pages.size(), pixels} < bestCost) bestCost = {pages.size(), pixels}, best = std::move(places);
        }
    }
    return best;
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
    // The page's own format is copied as it is; another is converted first.
    SurfacePtr converted;
    if (picture->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return false;
        picture = converted.get();
    }
    return SDL_UpdateTexture(page.texture.get(), &place.rect, picture->pixels, picture->pitch) == 0 &&
           padEdges(page.texture.get(), place.rect, picture);
}

UnitRect pageFrame(const PagePlace& place) {
    const float w = float(place.rect.w), h = float(place.rect.h);
    const float pw = float(place.page->width), ph = float(place.page->height);
    return {-float(place.rect.x) / w, -float(place.rect.y) / h, (pw - float(place.rect.x)) / w, (ph - float(place.rect.y)) / h};
}

}  // namespace nk
