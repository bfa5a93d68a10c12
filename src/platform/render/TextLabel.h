// TextLabel: a line of text drawn at its object (the coin total is one), in the game's rounded font.
// A label given a box (width and height in world units, in the object's own space like the letters)
// shrinks to fit inside it, so a long title never runs past its card.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"

namespace nk {

enum class TextAlign { left, center, right };

template <>
struct EnumNames<TextAlign> {
    static constexpr const char* names[] = {"left", "center", "right"};
};

class TextLabel : public Component {
public:
    std::string text;
    float size = 0.5f;  // letter height in world units
    Color color{0.35f, 0.23f, 0.13f, 1};
    TextAlign alignment = TextAlign::center;
    int sortingOrder = 0;
    Vec2 box;  // a side of 0 does not limit

    static void describe(Describe<TextLabel>& d) {
        d.field("text", &TextLabel::text);
        d.field("size", &TextLabel::size);
        d.field("color", &TextLabel::color);
        d.field("alignment", &TextLabel::alignment);
        d.field("sortingOrder", &TextLabel::sortingOrder);
        d.field("box", &TextLabel::box);
    }
};

}  // namespace nk
