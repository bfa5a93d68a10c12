#include "platform/backend/sdl/SdlLabelText.h"

namespace nk {

std::optional<PlacedText> placeLabelText(SdlTextTextures& lines, const DrawCommand& text) {
    const TextLabel& label = *text.label;
    // The texture's pixels are letters of `fontPixels`; back to world units at the label's size.
    auto worldSizeOf = [&label](const SdlTextTextures::Line& line) {
        return line.pixels * (label.size / float(line.fontPixels));
    };
    const SdlTextTextures::Line* line = lines.line(*text.text, text.fontPixels, text.color);
    if (!line) return std::nullopt;
    if (const float fit = textFit(label, worldSizeOf(*line)); fit < 1)
        if (const SdlTextTextures::Line* fitted = lines.line(*text.text, text.fontPixels * fit, text.color))
            line = fitted;
    return PlacedText{line->texture.get(), textQuad(text, worldSizeOf(*line))};
}

}  // namespace nk
