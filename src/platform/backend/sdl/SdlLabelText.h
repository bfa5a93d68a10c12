// SdlLabelText: a label's line as the canvas draws it: its texture and the quad it goes on. A line
// too wide for the label's box is rendered again at the size that fits, so its letters stay sharp
// rather than being squeezed; the quad is the draw list's, so it always stays inside the box.
#pragma once
#include <optional>
#include <string>

#include "platform/backend/sdl/SdlTextTextures.h"
#include "platform/render/DrawList.h"

namespace nk {

struct PlacedText {
    SDL_Texture* texture = nullptr;
    Quad quad;
};

// Empty when the line cannot be rendered (no font).
std::optional<PlacedText> placeLabelText(SdlTextTextures& lines, const DrawCommand& text);

// The line the label shows `text` with at `fontPixels` (rendered at the size that fits its box);
// null when it cannot be rendered.
const SdlTextTextures::Line* labelLine(SdlTextTextures& lines, const TextLabel& label, const std::string& text,
                                       float fontPixels, SdlTextTextures::Use use);

}  // namespace nk
