// MotionEngine: the second tween family (jump, straight move, punch rotation, sprite fade, image fill).
#pragma once

namespace nk {

class World;

class MotionEngine {
public:
    explicit MotionEngine(World& world) : world_(world) {}
    // Called by the World once a frame.
    void step();

private:
    World& world_;
};

}  // namespace nk
