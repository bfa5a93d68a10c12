// SdlTextTextures: lines of text rendered once in the game's rounded font, with a thin dark outline
// so they read over busy art, kept as textures by text, size and colour. A line that has not been
// drawn for a few seconds is let go (a ticking counter would otherwise pile them up); one rendered
// ahead of its scene waits longer for that scene to show it. The fonts of a letter size stay open
// only while a line drawn at that size is kept. The font is
// the one fontconfig gives for the language spoken; a letter it cannot draw is logged once. Without
// a font file the game logs one line and draws no text.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/core/Vec.h"

namespace nk {

class SdlTextTextures {
public:
    SdlTextTextures(SDL_Renderer* renderer, std::function<void(const std::string&)> log);
    ~SdlTextTextures();
    SdlTextTextures(const SdlTextTextures&) = delete;
    SdlTextTextures& operator=(const SdlTextTextures&) = delete;

    struct Line {
        TexturePtr texture;
        Vec2 pixels;         // the texture's size
        int fontPixels = 0;  // the letter size it was rendered at
        uint64_t lastUsed = 0;
        bool ahead = false;  // rendered for a scene still to come, not drawn since
    };
    // `ahead`: for a scene still to come, not drawn in this frame.
    enum class Use { drawn, ahead };
    // Null when there is no font or the text cannot be rendered. Opacity is the caller's: the line
    // is rendered opaque in the colour's red, green and blue.
    const Line* line(const std::string& text, float fontPixels, Color color, Use use = Use::drawn);
    // Draws in the font for `language` from now on (a new language finds its font again).
    void speak(const std::string& language);
    // Once a frame, after drawing, with the world's sceneLoads(): lets go of lines that have not been
    // drawn for a while, and at a change of every line the new scene's first frame did not draw.
    void endFrame(uint64_t sceneLoads);
    size_t linesHeld() const { return lines_.size(); }
    // How many lines have been rendered so far, all kept or not.
    uint64_t linesRendered() const { return rendered_; }
    // How many letter sizes have their fonts open.
    size_t sizesOpen() const { return fonts_.size(); }

private:
    struct Fonts {
        FontPtr fill, outline;
    };
    Fonts* fonts(int pixels);
    void findFont();
    void reportMissingLetters(TTF_Font* font, const std::string& text);
    bool drawnAt(int pixels) const;  // a kept line at that letter size has been drawn

    SDL_Renderer* renderer_;
    std::function<void(const std::string&)> log_;
    bool ttfReady_ = false;
    std::string language_ = "en";  // what a World speaks until told otherwise
    std::string fontFile_;  // empty: none found
    std::set<uint32_t> missingReported_;
    std::map<int, Fonts> fonts_;
    std::map<std::tuple<std::string, int, uint32_t>, Line> lines_;
    uint64_t frame_ = 0;
    uint64_t rendered_ = 0;
    uint64_t sceneLoadsSeen_ = 0;
};

}  // namespace nk
