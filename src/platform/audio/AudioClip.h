// AudioClip: a sound from assets/sounds/, named by its file name without the extension. The id is
// the clip registry's id; -1 means no clip.
#pragma once
#include "platform/message/FieldCodec.h"

namespace nk {

struct AudioClip {
    int id = -1;
    explicit operator bool() const { return id >= 0; }
    friend bool operator==(AudioClip, AudioClip) = default;
};

// A scene file names it; null for none.
template <>
struct FieldCodec<AudioClip> {
    static void read(const nlohmann::json& j, FieldContext& ctx, AudioClip& out) {
        if (j.is_null()) { out = {}; return; }
        if (!j.is_string()) ctx.fail("expected a sound name, got " + jsonTypeName(j));
        out.id = ctx.clipId(j.get<std::string>());
    }
};

}  // namespace nk
