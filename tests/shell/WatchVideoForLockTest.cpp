// The watch control of the lock pop-ups, with real house videos: the game boots (ads load at once),
// the child opens the selection screen, taps a lock and its video row, and watches or closes early.
#include <gtest/gtest.h>

#include <string>

#include "economy/ScoreHandling.h"
#include "platform/physics/BoxCollider.h"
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
