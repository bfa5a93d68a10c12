// Sprite: a picture from assets/sprites/, named by its file name without ".svg". The id is the sprite
// registry's id for that name; -1 means no sprite (a renderer with no sprite draws nothing).
#pragma once
#include "platform/message/FieldCodec.h"

namespace nk {

struct Sprite {
    int id = -1;
    explicit operator bool() const { return id >= 0; }
    friend bool operator==(Sprite, Sprite) = default;
};

// A scene file names it; null for none.
template <>
struct FieldCodec<Sprite> {
    static void read(const nlohmann::json& j, FieldContext& ctx, Sprite& out) {
        if (j.is_null()) { out = {}; return; }
        if (!j.is_string()) ctx.fail("expected a sprite name, got " + jsonTypeName(j));
        out.id = ctx.spriteId(j.get<std::string>());
    }
};

}  // namespace nk
