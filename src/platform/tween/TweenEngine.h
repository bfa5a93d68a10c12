// TweenEngine: named-argument tweens (move, scale, rotate) of object transforms.
#pragma once

namespace nk {

class World;

class TweenEngine {
public:
    explicit TweenEngine(World& world) : world_(world) {}
    // Called by the World once a frame.
    void step();

private:
    World& world_;
};

}  // namespace nk
