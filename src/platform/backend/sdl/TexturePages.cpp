#include "platform/backend/sdl/TexturePages.h"

#include <algorithm>
#include <cstring>

namespace nk {

namespace {
constexpr int kPad = 1;             // a linear filter reads half a texel past the picture's edge
constexpr int kPageSide = 2048;     // every renderer the game meets makes textures this big
constexpr int kLargestShared = 512;  // with its padding: a bigger picture is drawn alone anyway

// Repeats the picture's edge pixels into the padding round it (what a texture of its own clamps to).
void padEdges(SDL_Surface* s) {
    auto* pixels = static_cast<Uint8*>(s->pixels);
    for (int y = kPad; y < s->h - kPad; ++y) {
        auto* row = reinterpret_cast<Uint32*>(pixels + y * s->pitch);
        std::fill(row, row + kPad, row[kPad]);
        std::fill(row + s->w - kPad, row + s->w, row[s->w - kPad - 1]);
    }
    for (int y = 0; y < kPad; ++y) {
        std::memcpy(pixels + y * s->pitch, pixels + kPad * s->pitch, size_t(s->w) * 4);
        std::memcpy(pixels + (s->h - 1 - y) * s->pitch, pixels + (s->h - 1 - kPad) * s->pitch, size_t(s->w) * 4);
    }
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
