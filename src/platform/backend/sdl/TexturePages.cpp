#include "platform/backend/sdl/TexturePages.h"

#include <algorithm>
#include <vector>

namespace nk {

namespace {
constexpr int kPad = 1;             // a linear filter reads half a texel past the picture's edge
constexpr int kPageSide = 2048;     // every renderer the game meets makes textures this big
constexpr int kLargestShared = 512;  // with its padding: a bigger picture is drawn alone anyway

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

std::vector<std::optional<PagePlace>> layOutPages(const std::vector<PictureSize>& sizes) {
    std::vector<std::optional<PagePlace>> places(sizes.size());
    std::vector<size_t> order;
    for (size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i].width > 0 && sizes[i].height > 0 && sizes[i].width + 2 * kPad <= kLargestShared &&
            sizes[i].height + 2 * kPad <= kLargestShared)
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });
    std::shared_ptr<TexturePage> page;
    int x = 0, rowTop = 0, rowHeight = 0;
    for (size_t i : order) {
        const int w = sizes[i].width + 2 * kPad, h = sizes[i].height + 2 * kPad;
        if (page && x + w > kPageSide) x = 0, rowTop += rowHeight, rowHeight = 0;
        if (!page || rowTop + h > kPageSide) page = std::make_shared<TexturePage>(), x = rowTop = rowHeight = 0;
        places[i] = PagePlace{page, {x + kPad, rowTop + kPad, sizes[i].width, sizes[i].height}};
        x += w;
        rowHeight = std::max(rowHeight, h);
        page->width = std::max(page->width, x);
        page->height = std::max(page->height, rowTop + rowHeight);
    }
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
