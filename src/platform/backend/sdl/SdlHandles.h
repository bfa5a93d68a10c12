// Owning handles for SDL's objects, so each is freed exactly once by whoever holds it.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace nk {

struct SdlFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlFree>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlFree>;
using FontPtr = std::unique_ptr<TTF_Font, SdlFree>;

}  // namespace nk
