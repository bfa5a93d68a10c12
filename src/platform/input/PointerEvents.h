// PointerEvents: pointer down, drag and up delivered to the collider nearest under the pointer.
#pragma once

namespace nk {

class World;

class PointerEvents {
public:
    explicit PointerEvents(World& world) : world_(world) {}
    // Called by the World once a frame.
    void dispatch();

private:
    World& world_;
};

}  // namespace nk
