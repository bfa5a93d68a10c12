// HouseAdScreen: a full-screen house ad as objects of the world: a dark veil over the game, the ad card,
// its header and lower texts, and the close control. The objects survive scene loads and are drawn
// above everything (sorting order 1100 and up); the SDK moves them with the camera and removes them
// when the ad closes.
#pragma once
#include "platform/ads/HouseAdLook.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace nk {

class Object;
class TextLabel;
class World;

class HouseAdScreen {
public:
    static constexpr int kSortingOrder = 1100;

    HouseAdScreen(World& world, HouseAdLook look);
    ~HouseAdScreen();
    HouseAdScreen(const HouseAdScreen&) = delete;
    HouseAdScreen& operator=(const HouseAdScreen&) = delete;

    // Brings the screen to `shownFor` seconds after it opened: shows the close control once it is due
    // and counts the "video" down. True on the one call where the countdown reaches its end.
    bool tick(double shownFor);
    // The "video" is still counting down to its reward.
    bool countingDown() const { return look_.countdown > 0 && !countdownDone_; }
    // The close control is on screen and covers this world point.
    bool closeControlContains(Vec3 worldPoint) const;
    // Centres the screen on the camera's eye.
    void follow(Vec3 eye);

private:
    void showCountdown(double secondsLeft);

    World& world_;
    HouseAdLook look_;
    Ref<Object> root_;
    Ref<Object> close_;
    Ref<TextLabel> band_;
    bool countdownDone_ = false;
};

}  // namespace nk
