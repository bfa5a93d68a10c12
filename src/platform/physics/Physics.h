// Physics: box colliders, trigger volumes and ray casts.
#pragma once

namespace nk {

class World;

class Physics {
public:
    explicit Physics(World& world) : world_(world) {}
    // Called by the World once a frame.
    void deliverTriggerEnters();

private:
    World& world_;
};

}  // namespace nk
