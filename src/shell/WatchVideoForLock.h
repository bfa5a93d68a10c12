// WatchVideoForLock: the watch control of a lock pop-up. Its TouchButton calls `WatchVideo`, which asks
// the ads controller for a rewarded video on behalf of the lock tapped last (UnlockItem::_ClickObjt).
// Every reward earned for that request runs the lock's VideoWatched once: a plain lock opens, a
// coin-paying one pays 100 coins. A video closed early earns nothing, and so runs nothing.
//
// The reward action holds the lock weakly: a lock that has gone by the time the reward comes (opened
// meanwhile, or its scene left) gets nothing.
#pragma once
#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace noodle {

class WatchVideoForLock : public nk::Component {
public:
    void WatchVideo();

    static void describe(nk::Describe<WatchVideoForLock>& d);
};

}  // namespace noodle
