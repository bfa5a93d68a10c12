// HouseBanner: the banner strip across the top of the screen, as objects of the world that survive
// scene loads: the purple bar (sprite ad_banner, 12.4 x 1.1, as wide as the design area) with its
// line of text, drawn above the game (sorting order 1000) and below a full-screen ad. It takes no
// input: a tap on it reaches the game below.
#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace nk {

class Object;
class World;

class HouseBanner {
public:
    static constexpr int kSortingOrder = 1000;
    static constexpr float kHeight = 1.1f;

    HouseBanner(World& world, const std::string& text);
    ~HouseBanner();
    HouseBanner(const HouseBanner&) = delete;
    HouseBanner& operator=(const HouseBanner&) = delete;

    // Keeps the strip against the top edge of what the camera sees.
    void follow(Vec3 eye, float halfHeight);

private:
    World& world_;
    Ref<Object> root_;
};

}  // namespace nk
