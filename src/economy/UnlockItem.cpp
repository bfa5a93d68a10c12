#include "economy/UnlockItem.h"

#include "economy/ScoreHandling.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace noodle {

nk::RunStatic<nk::Ref<nk::Object>> UnlockItem::_ClickObjt;

namespace {
constexpr int kUnlocked = 1;
constexpr int kFirstVideoCount = 10;
constexpr int kCoinsForAVideo = 100;
}  // namespace

void UnlockItem::describe(nk::Describe<UnlockItem>& d) {
    d.field("_MultiVideo", &UnlockItem::_MultiVideo);
    d.field("_PopUp", &UnlockItem::_PopUp);
    d.field("_PopUpBody", &UnlockItem::_PopUpBody);
    d.method("OnClickLock", &UnlockItem::OnClickLock);
    d.method("VideoWatched", &UnlockItem::VideoWatched);
    d.method("UnlockAll", &UnlockItem::UnlockAll);
}

void UnlockItem::Awake() {
    DestroyObj();
    // Written even by a lock that has just removed itself; nothing reads it.
    const std::string videoCount = "videoCount" + object().name();
    if (!world().prefs().hasKey(videoCount)) world().prefs().setInt(videoCount, kFirstVideoCount);
}

void UnlockItem::OnClickLock() {
    _ClickObjt = &object();
    if (_PopUp) _PopUp->setActive(true);
}

void UnlockItem::VideoWatched() {
    if (!_MultiVideo) {
        UnlockAll();
        return;
    }
    // The counter of this scene, found by its type: a video watched where there is none pays nothing.
    ScoreHandling* counter = world().findComponent<ScoreHandling>();
    if (!counter) return;
    counter->AddScore(kCoinsForAVideo);
    DestroyObj();
}

void UnlockItem::UnlockAll() {
    world().prefs().setInt(object().name(), kUnlocked);
    DestroyObj();
}

void UnlockItem::DestroyObj() {
    if (world().prefs().getInt(object().name(), 0) != kUnlocked) return;
    if (_PopUp) _PopUp->setActive(false);
    world().destroy(&object());
}

}  // namespace noodle
