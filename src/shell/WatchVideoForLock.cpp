/*
 * Switches the watch control between its usual and its waiting look, and asks for or plays a
 * rewarded video. Start records the pictures' colours before anything is greyed; Update then
 * compares the ads controller's state with waiting_ and calls look only on a change. Update and a
 * tap share askForAVideo and its askedAt_ time.
 */
#include "shell/WatchVideoForLock.h"

#include "economy/UnlockItem.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AdsController.h"

namespace noodle {

namespace {
constexpr float kSpinDegreesPerSecond = 300;
constexpr nk::Color kGrey{0.55f, 0.55f, 0.55f, 0.8f};

// Multiplies channel by channel: opaque white becomes 0.55, 0.55, 0.55 with alpha 0.8.
nk::Color greyed(nk::Color c) { return {c.r * kGrey.r, c.g * kGrey.g, c.b * kGrey.b, c.a * kGrey.a}; }

void gatherRenderers(nk::Object& o, const nk::Object* spinner, std::vector<nk::SpriteRenderer*>& out) {
    // Leaves out the spinner with everything below it, so it keeps its own colours while the rest
    // is grey.
    if (&o == spinner) return;
    if (auto* r = o.getComponent<nk::SpriteRenderer>()) out.push_back(r);
    for (size_t i = 0; nk::Object* child = o.child(i); ++i) gatherRenderers(*child, spinner, out);
}
}  // namespace

void WatchVideoForLock::describe(nk::Describe<WatchVideoForLock>& d) {
    d.field("Spinner", &WatchVideoForLock::Spinner);
    d.method("WatchVideo", &WatchVideoForLock::WatchVideo);
}

void WatchVideoForLock::Start() {
    std::vector<nk::SpriteRenderer*> renderers;
    gatherRenderers(object(), Spinner.get(), renderers);
    for (nk::SpriteRenderer* r : renderers) tints_.push_back({r, r->color});
    look(false);
}

void WatchVideoForLock::Update() {
    AdsController* ads = AdsController::instance.get();
    const bool waiting = !ads || !ads->rewardedReady();
    if (waiting != waiting_) look(waiting);
    if (!waiting) {
        world().ads().expectFullScreen();  // a tap away: the video's card is made while the row shows
        return;
    }
    if (ads) askForAVideo(*ads);
    if (Spinner) {
        nk::Vec3 turn = Spinner->localEulerAngles();
        turn.z -= kSpinDegreesPerSecond * world().time().unscaledDeltaTime;
        Spinner->setLocalEulerAngles(turn);
    }
}

void WatchVideoForLock::askForAVideo(AdsController& ads) {
    const double now = world().time().realtimeSinceStartup;
    // Asked at second 10, it stays quiet until second 13. The far negative start value lets the
    // first request through at once.
    if (now - askedAt_ < kAskAgainAfter) return;
    askedAt_ = now;
    ads.EnsureRewardedLoading();
}

void WatchVideoForLock::look(bool waiting) {
    waiting_ = waiting;
    for (const Tint& t : tints_)
        if (t.renderer) t.renderer->color = waiting ? greyed(t.usual) : t.usual;
    if (Spinner) Spinner->setActive(waiting);
}

void WatchVideoForLock::WatchVideo() {
    nk::Object* tapped = UnlockItem::_ClickObjt.get();
    UnlockItem* lock = tapped ? tapped->getComponent<UnlockItem>() : nullptr;
    AdsController* ads = AdsController::instance.get();
    if (!lock || !ads) return;
    if (!ads->rewardedReady()) {  // waiting: a video that cannot reward is never played
        // A tap clears the spacing and asks immediately; askForAVideo then stamps the time again,
        // so Update's next request comes a full interval later.
        askedAt_ = -1e9;
        askForAVideo(*ads);
        return;
    }
    ads->ShowRewardedAd([lock = nk::Ref<UnlockItem>(lock)] {
        if (lock) lock->VideoWatched();
    });
}

}  // namespace noodle
