// AudioSystem: audio sources, one-shots and the global listener volume.
#pragma once

namespace nk {

class World;

class AudioSystem {
public:
    explicit AudioSystem(World& world) : world_(world) {}
    // Called by the World once a frame.
    void update();

private:
    World& world_;
};

}  // namespace nk
