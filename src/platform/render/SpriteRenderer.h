// SpriteRenderer: draws a sprite centred on its object, with the object's world position, z turn and
// scale. Drawn in order of sortingOrder, then creation order; a renderer with no sprite draws nothing.
// A mask limits it to the mask's rectangle; a material shifts its picture by the material's offset.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"

namespace nk {

class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color;  // tint and opacity
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    Ref<SpriteMask> mask;  // empty: seen whole
    std::string material;  // "": no texture offset

    static void describe(Describe<SpriteRenderer>& d) {
        d.field("sprite", &SpriteRenderer::sprite);
        d.field("color", &SpriteRenderer::color);
        d.field("sortingOrder", &SpriteRenderer::sortingOrder);
        d.field("flipX", &SpriteRenderer::flipX);
        d.field("flipY", &SpriteRenderer::flipY);
        d.field("mask", &SpriteRenderer::mask);
        d.field("material", &SpriteRenderer::material);
    }
};

}  // namespace nk
