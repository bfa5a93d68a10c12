// SdlOffscreen: frames drawn without a display, through SDL's offscreen video driver (with Mesa's
// EGL the opengl renderer works there too), for headless screenshots and the render benchmark.
#pragma once
#include <memory>
#include <string>

#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/core/Vec.h"

namespace nk {

class World;

class SdlOffscreen {
public:
    // Null with `error` set when SDL cannot draw here at all. `sprites`: pictures begun before.
    static std::unique_ptr<SdlOffscreen> open(World& world, Vec2 size, std::string& error,
                                              std::unique_ptr<SdlSpriteTextures> sprites = nullptr);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    SdlCanvas& canvas() { return *canvas_; }

private:
    SdlOffscreen() = default;
    bool videoStarted_ = false;
    WindowPtr window_;
    std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace nk
