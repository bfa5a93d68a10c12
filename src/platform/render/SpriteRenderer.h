// SpriteRenderer: draws a sprite centred on its object, with the object's world position, z turn and
// scale. Drawn in order of sortingOrder, then creation order; a renderer with no sprite draws nothing.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"

namespace nk {

class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color;  // tint and opacity
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    static void describe(Describe<SpriteRenderer>& d) {
        d.field("sprite", &SpriteRenderer::sprite);
        d.field("color", &SpriteRenderer::color);
        d.field("sortingOrder", &SpriteRenderer::sortingOrder);
        d.field("flipX", &SpriteRenderer::flipX);
        d.field("flipY", &SpriteRenderer::flipY);
    }
};

}  // namespace nk
