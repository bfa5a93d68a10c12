/*
 * Opens a hidden window on SDL's offscreen driver and builds a canvas on it; a step that fails
 * returns null and leaves the destructor to undo the steps before it.
 */
#include "platform/backend/sdl/SdlOffscreen.h"

#include <cmath>

namespace nk {

std::unique_ptr<SdlOffscreen> SdlOffscreen::open(World& world, Vec2 size, std::string& error,
                                                 std::unique_ptr<SdlSpriteTextures> sprites) {
    std::unique_ptr<SdlOffscreen> o(new SdlOffscreen);
    // Over SDL_VIDEODRIVER too: a display that happens to be there must not get a window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL's offscreen video would not start: ") + SDL_GetError();
        return nullptr;
    }
    // Set once SDL_InitSubSystem has succeeded, so the destructor's quit matches a real start.
    o->videoStarted_ = true;
    o->window_.reset(SDL_CreateWindow("Noodle Kitchen", 0, 0, int(std::lround(size.x)), int(std::lround(size.y)),
                                      SDL_WINDOW_HIDDEN));
    if (!o->window_) {
        error = std::string("cannot make an offscreen frame: ") + SDL_GetError();
        return nullptr;
    }
    RendererPtr renderer = createRenderer(o->window_.get(), false, error);
    if (!renderer) return nullptr;
    o->canvas_ = std::make_unique<SdlCanvas>(std::move(renderer), world, std::move(sprites));
    return o;
}

SdlOffscreen::~SdlOffscreen() {
    // The canvas holds the window's renderer, and both need the video subsystem. Left to the
    // members' own destructors, they would go after SDL_QuitSubSystem.
    canvas_.reset();
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace nk
