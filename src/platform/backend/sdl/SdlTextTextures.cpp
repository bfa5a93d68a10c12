#include "platform/backend/sdl/SdlTextTextures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace nk {

namespace {

// Where the game's font may be, best first: Comfortaa (fonts-comfortaa) is round and easy for
// young eyes; DejaVu Sans Bold (fonts-dejavu-core) is on every Debian system.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

constexpr SDL_Color kOutline{0x3D, 0x27, 0x16, 0xFF};  // a darker shade of the outline brown
constexpr uint64_t kKeepFrames = 180;                  // about three seconds at 60 frames a second

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

SdlTextTextures::SdlTextTextures(SDL_Renderer* renderer, std::function<void(const std::string&)> log)
    : renderer_(renderer), log_(std::move(log)) {
    std::error_code error;  // a font folder we may not look into counts as no font
    for (const char* file : kFontFiles)
        if (std::filesystem::is_regular_file(file, error)) {
            fontFile_ = file;
            break;
        }
    if (fontFile_.empty()) {
        std::string tried;
        for (const char* file : kFontFiles) tried += std::string(tried.empty() ? "" : ", ") + file;
        log_("Text: no font file found (looked for " + tried + "); text labels are not drawn");
        return;
    }
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_)
        log_(std::string("Text: SDL_ttf would not start: ") + TTF_GetError() + "; text labels are not drawn");
}

SdlTextTextures::~SdlTextTextures() {
    lines_.clear();
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

SdlTextTextures::Fonts* SdlTextTextures::fonts(int pixels) {
    if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second.fill ? &it->second : nullptr;
    Fonts f{FontPtr(TTF_OpenFont(fontFile_.c_str(), pixels)), FontPtr(TTF_OpenFont(fontFile_.c_str(), pixels))};
    if (!f.fill || !f.outline) {
        log_("Text: cannot open " + fontFile_ + ": " + TTF_GetError());
        f = {};
    } else {
        TTF_SetFontOutline(f.outline.get(), std::max(1, int(std::lround(pixels / 20.0))));
    }
    Fonts& kept = fonts_[pixels] = std::move(f);
    return kept.fill ? &kept : nullptr;
}

const SdlTextTextures::Line* SdlTextTextures::line(const std::string& text, float fontPixels, Color color) {
    if (!ttfReady_) return nullptr;
    const int pixels = std::max(1, int(std::lround(fontPixels)));
    const SDL_Color fill{channel(color.r), channel(color.g), channel(color.b), 0xFF};
    const auto key = std::tuple{text, pixels, uint32_t(fill.r) << 16 | uint32_t(fill.g) << 8 | fill.b};
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    Fonts* f = fonts(pixels);
    if (!f) return nullptr;
    // The outlined line is the larger; the plain one goes on top of it, inset by the outline.
    SurfacePtr outline(TTF_RenderUTF8_Blended(f->outline.get(), text.c_str(), kOutline));
    SurfacePtr body(TTF_RenderUTF8_Blended(f->fill.get(), text.c_str(), fill));
    if (!outline || !body) return nullptr;
    const int inset = TTF_GetFontOutline(f->outline.get());
    SDL_Rect at{inset, inset, body->w, body->h};
    SDL_SetSurfaceBlendMode(body.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(body.get(), nullptr, outline.get(), &at);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, outline.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Line& line = lines_[key];
    line = {std::move(texture), {float(outline->w), float(outline->h)}, pixels, frame_};
    return &line;
}

void SdlTextTextures::endFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(lines_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace nk
