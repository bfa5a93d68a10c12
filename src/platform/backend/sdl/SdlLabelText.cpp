/*
 * Gets a label's rendered line from the texture store and works out how large it stands in the
 * world, which decides both whether it must be rendered smaller and which quad it fills.
 */
#include "platform/backend/sdl/SdlLabelText.h"

namespace nk {

namespace {

// The texture's pixels are letters of `fontPixels`; back to world units at the label's size.
Vec2 worldSizeOf(const TextLabel& label, const SdlTextTextures::Line& line) {
    // Uses the line's own font size, so a refitted line measures correctly: 60 pixels at font size
    // 30 and label size 2 make 4 units.
    return line.pixels * (label.size / float(line.fontPixels));
}

}  // namespace

const SdlTextTextures::Line* labelLine(SdlTextTextures& lines, const TextLabel& label, const std::string& text,
                                       float fontPixels, SdlTextTextures::Use use) {
    const SdlTextTextures::Line* line = lines.line(text, fontPixels, label.color, use);
    if (!line) return nullptr;
    // A fit of 0.5 turns 40 font pixels into 20. If that rendering fails, the first line is kept.
    if (const float fit = textFit(label, worldSizeOf(label, *line)); fit < 1)
        if (const SdlTextTextures::Line* fitted = lines.line(text, fontPixels * fit, label.color, use)) line = fitted;
    return line;
}

std::optional<PlacedText> placeLabelText(SdlTextTextures& lines, const DrawCommand& text) {
    const TextLabel& label = *text.label;
    const SdlTextTextures::Line* line = labelLine(lines, label, *text.text, text.fontPixels, SdlTextTextures::Use::drawn);
    if (!line) return std::nullopt;
    return PlacedText{line->texture.get(), textQuad(text, worldSizeOf(label, *line))};
}

}  // namespace nk
