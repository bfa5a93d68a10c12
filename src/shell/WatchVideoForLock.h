// WatchVideoForLock: the watch control of a lock pop-up. Its TouchButton calls `WatchVideo`, which asks
// the ads controller for a rewarded video on behalf of the lock tapped last (UnlockItem::_ClickObjt).
// Every reward earned for that request runs the lock's VideoWatched once: a plain lock opens, a
// coin-paying one pays 100 coins. A video closed early earns nothing, and so runs nothing.
//
// While no rewarded video is loaded the control looks waiting: greyed, with its `Spinner` turning,
// and a tap only asks for one (every few seconds at most it asks again after a failed load); it
// never plays a video that could not reward. It comes back as soon as one has loaded.
//
// The reward action holds the lock weakly: a lock that has gone by the time the reward comes (opened
// meanwhile, or its scene left) gets nothing.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"

namespace nk {
class SpriteRenderer;
}

namespace noodle {

class AdsController;

class WatchVideoForLock : public nk::Component {
public:
    static constexpr double kAskAgainAfter = 3;  // seconds between requests while none loads

    nk::Ref<nk::Object> Spinner;

    void Start() override;
    void Update() override;
    void WatchVideo();
    bool waiting() const { return waiting_; }

    static void describe(nk::Describe<WatchVideoForLock>& d);

private:
    void askForAVideo(AdsController& ads);
    void look(bool waiting);

    struct Tint {
        nk::Ref<nk::SpriteRenderer> renderer;
        nk::Color usual;
    };
    std::vector<Tint> tints_;  // the control's pictures and their own colours
    bool waiting_ = false;
    double askedAt_ = -1e9;
};

}  // namespace noodle
