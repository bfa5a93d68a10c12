// The watch control of the lock pop-ups, with real house videos: the game boots (ads load at once),
// the child opens the selection screen, taps a lock and its video row, and watches or closes early.
#include <gtest/gtest.h>

#include <string>

#include "economy/ScoreHandling.h"
#include "platform/ads/AdsSdk.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AdsController.h"
#include "shell/WatchVideoForLock.h"
#include "shell/ShellFlow.h"

using testing_support::ShellFlow;

namespace {

struct WatchingChild : ShellFlow {
    WatchingChild() {
        bootToMainMenu();
        w->loadSceneNow("Selection");
        w.step();
    }
    nk::Object* find(const std::string& name) { return w->find(name); }
    void tap(const std::string& control) {
        const nk::Box box = find(control)->getComponent<nk::BoxCollider>()->worldBox();
        w.pressAt((box.min + box.max) * 0.5f);
        w.advanceFrames(6);
        w.release();
        w.advanceFrames(6);
    }
    // Taps the lock and the video row of its pop-up, watches for `seconds` and closes the video.
    void watchFor(const std::string& lock, const std::string& videoRow, double seconds) {
        tap(lock);
        tap(videoRow);
        EXPECT_TRUE(w->ads().showingFullScreen());
        w.advanceSeconds(seconds);
        closeAd();
    }
    int coins() { return noodle::ScoreHandling::instance->MainScore; }
};

}  // namespace

TEST(WatchVideoForLock, AVideoWatchedToItsRewardOpensTheLockAndOneClosedEarlyOpensNothing) {
    struct Case {
        double seconds;
        bool opens;
    } cases[] = {{3.2, true}, {1.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        WatchingChild child;
        child.watchFor("LockPasta5", "WatchAdsPop_watch", c.seconds);
        EXPECT_EQ(child.find("LockPasta5") == nullptr, c.opens);
        EXPECT_EQ(child.find("WatchAdsPop")->activeInHierarchy(), !c.opens);
        EXPECT_EQ(child.w->prefs().getInt("LockPasta5") == 1, c.opens);
        EXPECT_EQ(child.coins(), 0);
    }
}

TEST(WatchVideoForLock, EachRewardPaysTheCoinLockOnceAndTheCoinsThenOpenIt) {
    WatchingChild child;
    child.watchFor("LockPasta6", "ScorePopUp_watch", 3.2);
    EXPECT_EQ(child.coins(), 100);
    child.w.step();
    child.tap("ScorePopUp_watch");  // the pop-up stayed open: a second video
    child.w.advanceSeconds(3.2);
    child.closeAd();
    EXPECT_EQ(child.coins(), 200);
    EXPECT_NE(child.find("LockPasta6"), nullptr);

    child.tap("ScorePopUp_pay");
    EXPECT_EQ(child.find("LockPasta6"), nullptr);
    EXPECT_EQ(child.coins(), 140);
}

TEST(WatchVideoForLock, ARewardForALockThatHasGoneMeanwhileGrantsNothing) {
    WatchingChild child;
    child.tap("LockPasta6");
    child.tap("ScorePopUp_watch");
    child.w->destroy(child.find("LockPasta6"));  // gone before the reward comes
    child.w.advanceSeconds(3.2);
    child.closeAd();
    EXPECT_TRUE(child.w.logged("HandleRewardedAdRewarded event received for 10 coins"));
    EXPECT_EQ(child.coins(), 0);
}

// With no rewarded video loaded the row waits, greyed with its spinner turning; a tap plays nothing
// (no video that could not reward), and once a video has loaded the row comes back and plays it.
TEST(WatchVideoForLock, WithNoRewardedVideoLoadedTheRowWaitsAndPlaysNothingUntilOneLoads) {
    WatchingChild child;
    child.w->ads().setSimulation({.latency = 0.5, .fill = 0});
    child.ads()->rewardedAd.reset();  // the one loaded at boot has gone, as after a show
    child.tap("LockPasta5");
    child.w.advanceFrames(2);
    auto* row = child.find("WatchAdsPop_watch")->getComponent<noodle::WatchVideoForLock>();
    nk::Object* spinner = child.find("WatchAdsPop_watch_wait");
    EXPECT_TRUE(row->waiting());
    EXPECT_TRUE(spinner->activeInHierarchy());
    EXPECT_LT(child.find("WatchAdsPop_watch")->getComponent<nk::SpriteRenderer>()->color.r, 1) << "greyed";
    const float turn = spinner->localEulerAngles().z;
    child.tap("WatchAdsPop_watch");
    EXPECT_FALSE(child.w->ads().showingFullScreen()) << "nothing plays while waiting";
    EXPECT_NE(spinner->localEulerAngles().z, turn) << "the spinner turns";

    child.w->ads().setSimulation({.latency = 0.5, .fill = 1});
    child.w.advanceSeconds(noodle::WatchVideoForLock::kAskAgainAfter + 1);
    EXPECT_FALSE(row->waiting());
    EXPECT_FALSE(spinner->activeInHierarchy());
    EXPECT_EQ(child.find("WatchAdsPop_watch")->getComponent<nk::SpriteRenderer>()->color.r, 1);
    child.watchFor("LockPasta5", "WatchAdsPop_watch", 3.2);
    EXPECT_EQ(child.find("LockPasta5"), nullptr) << "opened by the video that loaded";
}

// The video's full-screen card is a tap away while the row shows, so it is asked for every frame
// then, and not while the selection screen shows no pop-up.
TEST(WatchVideoForLock, TheVideoCardIsAskedForOnlyWhileAVideoRowShows) {
    WatchingChild child;
    const int card = child.w->sprites().idOf("ad_card");
    const auto askedThisFrame = [&] {
        for (const nk::World::PreparedSprite& p : child.w->preparedSprites())
            if (p.id == card && p.lastAsked == child.w->time().frameCount) return true;
        return false;
    };
    EXPECT_FALSE(askedThisFrame());
    child.tap("LockPasta5");
    ASSERT_TRUE(child.find("WatchAdsPop")->activeInHierarchy());
    EXPECT_TRUE(askedThisFrame());
}
