// AdsSdk: the ad SDKs, simulated in-process.
#pragma once

namespace nk {

class World;

class AdsSdk {
public:
    explicit AdsSdk(World& world) : world_(world) {}
    // Called by the World once a frame, at step 3 after the posted work.
    void update();

private:
    World& world_;
};

}  // namespace nk
