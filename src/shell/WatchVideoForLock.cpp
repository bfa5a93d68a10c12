/*
 * Requests a rewarded ad for the lock tapped last; without such a lock or an ads controller the
 * tap does nothing.
 */
#include "shell/WatchVideoForLock.h"

#include "economy/UnlockItem.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "shell/AdsController.h"

namespace noodle {

void WatchVideoForLock::describe(nk::Describe<WatchVideoForLock>& d) {
    d.method("WatchVideo", &WatchVideoForLock::WatchVideo);
}

void WatchVideoForLock::WatchVideo() {
    nk::Object* tapped = UnlockItem::_ClickObjt.get();
    UnlockItem* lock = tapped ? tapped->getComponent<UnlockItem>() : nullptr;
    AdsController* ads = AdsController::instance.get();
    if (!lock || !ads) return;
    // The lock is fixed at the request, so tapping another one later does not redirect the reward.
    ads->ShowRewardedAd([lock = nk::Ref<UnlockItem>(lock)] {
        if (lock) lock->VideoWatched();
    });
}

}  // namespace noodle
