// AudioClip: a sound from assets/sounds/, named by its file name without the extension. The id is
// the clip registry's id; -1 means no clip.
#pragma once

namespace nk {

struct AudioClip {
    int id = -1;
    explicit operator bool() const { return id >= 0; }
    friend bool operator==(AudioClip, AudioClip) = default;
};

}  // namespace nk
