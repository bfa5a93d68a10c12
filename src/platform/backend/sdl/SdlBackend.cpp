#include "platform/backend/sdl/SdlBackend.h"

#include <cstdio>

namespace nk {

std::unique_ptr<Backend> makeSdlBackend(World&) {
    std::fprintf(stderr, "noodle-kitchen: the window is not built yet; use --headless\n");
    return nullptr;
}

}  // namespace nk
