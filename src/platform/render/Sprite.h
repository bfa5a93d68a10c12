// Sprite: a picture from assets/sprites/, named by its file name without ".svg". The id is the sprite
// registry's id for that name; -1 means no sprite (a renderer with no sprite draws nothing).
#pragma once

namespace nk {

struct Sprite {
    int id = -1;
    explicit operator bool() const { return id >= 0; }
    friend bool operator==(Sprite, Sprite) = default;
};

}  // namespace nk
