#include "platform/backend/sdl/SdlTextTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/backend/FontFile.h"

namespace nk {

namespace {

constexpr SDL_Color kOutline{0x3D, 0x27, 0x16, 0xFF};  // a darker shade of the outline brown
constexpr uint64_t kKeepFrames = 180;                  // about three seconds at 60 frames a second
constexpr uint64_t kKeepAheadFrames = 600;             // a loading screen or a splash lasts less

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

SdlTextTextures::SdlTextTextures(SDL_Renderer* renderer, std::function<void(const std::string&)> log)
    : renderer_(renderer), log_(std::move(log)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_)
        log_(std::string("Text: SDL_ttf would not start: ") + TTF_GetError() + "; text labels are not drawn");
    findFont();
}

void SdlTextTextures::findFont() {
    lines_.clear();
    fonts_.clear();
    missingReported_.clear();
    std::string error;
    fontFile_ = findFontFile(language_, error);
    if (fontFile_.empty()) log_("Text: no font (" + error + "); text labels are not drawn");
}

void SdlTextTextures::speak(const std::string& language) {
    if (language == language_) return;
    language_ = language;
    findFont();
}

void SdlTextTextures::reportMissingLetters(TTF_Font* font, const std::string& text) {
    // UTF-8 read by hand: each letter's code point from its lead byte and continuation bytes.
    for (size_t i = 0; i < text.size();) {
        const auto lead = uint8_t(text[i]);
        const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        uint32_t letter = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + size_t(k) < text.size(); ++k) letter = letter << 6 | (uint8_t(text[i + size_t(k)]) & 0x3F);
        i += size_t(extra) + 1;
        if (TTF_GlyphIsProvided32(font, letter) || !missingReported_.insert(letter).second) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(letter));
        log_("Text: " + fontFile_ + " cannot draw the letter " + code + " of '" + text + "'");
    }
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

const SdlTextTextures::Line* SdlTextTextures::line(const std::string& text, float fontPixels, Color color, Use use) {
    if (!ttfReady_ || fontFile_.empty()) return nullptr;
    const int pixels = std::max(1, int(std::lround(fontPixels)));
    const SDL_Color fill{channel(color.r), channel(color.g), channel(color.b), 0xFF};
    const auto key = std::tuple{text, pixels, uint32_t(fill.r) << 16 | uint32_t(fill.g) << 8 | fill.b};
    if (auto it = lines_.find(key); it != lines_.end()) {
        if (use == Use::drawn) {
            it->second.lastUsed = frame_;
            it->second.ahead = false;
        }
        return &it->second;
    }
    Fonts* f = fonts(pixels);
    if (!f) return nullptr;
    reportMissingLetters(f->fill.get(), text);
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
    ++rendered_;
    Line& line = lines_[key];
    line = {std::move(texture), {float(outline->w), float(outline->h)}, pixels, frame_, use == Use::ahead};
    // Its scene will draw the line, not render letters: a size nothing shows yet keeps no fonts open.
    if (use == Use::ahead && !drawnAt(pixels)) fonts_.erase(pixels);
    return &line;
}

bool SdlTextTextures::drawnAt(int pixels) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const auto& line) { return std::get<1>(line.first) == pixels && !line.second.ahead; });
}

void SdlTextTextures::endFrame(uint64_t sceneLoads) {
    // The scene gone takes its words with it: they would otherwise stay for seconds beside the
    // pictures the loading screen makes for the next scene. Words rendered for a scene still to
    // come wait for it.
    const bool changed = sceneLoads != sceneLoadsSeen_;
    if (changed) {
        sceneLoadsSeen_ = sceneLoads;
        std::erase_if(lines_, [this](const auto& entry) { return !entry.second.ahead && entry.second.lastUsed != frame_; });
    }
    ++frame_;
    if (!changed && frame_ % kKeepFrames != 0) return;
    std::erase_if(lines_, [this](const auto& entry) {
        return frame_ - entry.second.lastUsed > (entry.second.ahead ? kKeepAheadFrames : kKeepFrames);
    });
    // A letter size no drawn line is left at gives its fonts back too: each keeps its letters' pictures.
    std::erase_if(fonts_, [this](const auto& font) { return font.second.fill && !drawnAt(font.first); });
}

}  // namespace nk
