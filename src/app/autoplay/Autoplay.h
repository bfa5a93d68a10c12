// Autoplay: plays the game the way a child would, through the same input path as a real pointer.
#pragma once
#include <optional>

#include "platform/input/Input.h"

namespace nk {
class World;
}

namespace noodle {

class Autoplay {
public:
    explicit Autoplay(std::optional<int> dishes) : dishes_(dishes) {}
    // Replaces the frame's pointer input with the autoplayer's.
    void drive(nk::World& world, nk::Input& input);
    bool finished() const { return finished_; }

private:
    std::optional<int> dishes_;
    bool finished_ = false;
};

}  // namespace noodle
