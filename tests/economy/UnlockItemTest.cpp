// The locks of the selection screen, played by a child's finger: a video lock (shape 5) and a
// coin-paying lock (shape 6) with the shared coin and watch pop-ups. Videos are stood in for by
// VideoWatched here; the watch control's own tests play real house videos.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/ScoreHandling.h"
#include "economy/ScoreLocking.h"
#include "economy/UnlockItem.h"
#include "shell/MenuPlayer.h"
#include "shell/SelectionScene.h"
#include "support/SceneFolder.h"

using noodle::UnlockItem;
using testing_support::HeadlessOptions;
using testing_support::MenuPlayer;

namespace {

// This has to match the logged text letter for letter, odd spelling included.
constexpr const char* kNotEnough = "Not Enough Score Please Watch Vedio and Get more Score";

// Adds the locks' own questions to the menu player, whose find, tap, shown and label do the rest.
// Call open() before coins() or coinUnlock(), because both dereference objects that exist only
// once the scene is loaded.
struct LockScreen : MenuPlayer {
    explicit LockScreen(HeadlessOptions options = {}) : MenuPlayer(options) {}

    // The selection screen, with `coins` in the store when given.
    void open(int coins = -1) {
        // Without an argument the store is left alone, so a second open() shows what the first
        // visit stored. open(0) would write a zero instead.
        if (coins >= 0) w->prefs().setInt("TotalScore", coins);
        w->loadSceneNow("Selection");
        w.step();
    }
    bool present(const std::string& name) { return find(name) != nullptr; }
    int coins() { return noodle::ScoreHandling::instance->MainScore; }
    int stored(const std::string& key) { return w->prefs().getInt(key, -1); }
    // The message goes straight to the named lock, whether or not it was tapped first. The step
    // afterwards lets a lock that opens leave the scene.
    void videoWatched(const std::string& lock) {
        w->sendMessage(find(lock), "VideoWatched");
        w.step();
    }
    noodle::ScoreLocking& coinUnlock() { return *find("ScorePopUp")->getComponent<noodle::ScoreLocking>(); }
};

}  // namespace

TEST(UnlockItem, AVideoLockOpensAtOnceAndIsGoneOnEveryLaterLoadAlsoAfterARestart) {
    testing_support::TempDir data;
    {
        // The inner block ends this player before the second one starts on the same directory, so
        // the restart knows only what was saved to disk.
        LockScreen s({.dataDir = data.path()});
        s.open();
        s.tap("LockPasta5");
        EXPECT_EQ(UnlockItem::_ClickObjt.get(), s.find("LockPasta5"));
        EXPECT_TRUE(s.shown("WatchAdsPop"));
        EXPECT_EQ(s.w->sceneName(), "Selection");  // the lock took the tap, not the card under it
        s.videoWatched("LockPasta5");
        EXPECT_FALSE(s.present("LockPasta5"));
        EXPECT_FALSE(s.shown("WatchAdsPop"));
        EXPECT_EQ(s.stored("LockPasta5"), 1);
        s.tap("card5");  // the shape under it is free to choose
        EXPECT_EQ(noodle::SelectionScene::SelectedPastaType, 5);

        s.open();
        EXPECT_FALSE(s.present("LockPasta5"));
        EXPECT_TRUE(s.present("LockPasta6"));
        // Setting a value does not write the file, so without this save the restarted game would
        // still show the lock.
        ASSERT_TRUE(s.w->prefs().save());
    }
    LockScreen restarted({.dataDir = data.path()});
    restarted.open();
    EXPECT_FALSE(restarted.present("LockPasta5"));
    EXPECT_FALSE(restarted.shown("WatchAdsPop"));
    EXPECT_TRUE(restarted.present("LockPasta6"));
}

TEST(UnlockItem, ACoinPayingLockStaysAfterEveryVideoAndEachPaysExactly100Coins) {
    LockScreen s;
    s.open(7);
    s.tap("LockPasta6");
    // One tap is followed by three videos, so the lock must go on paying without being tapped
    // again: 107, 207, then 307 coins.
    for (int video = 1; video <= 3; ++video) {
        s.videoWatched("LockPasta6");
        EXPECT_EQ(s.coins(), 7 + 100 * video);
    }
    s.w.advanceSeconds(1.5);
    EXPECT_EQ(s.stored("TotalScore"), 307);
    EXPECT_TRUE(s.present("LockPasta6"));
    EXPECT_TRUE(s.shown("ScorePopUp"));  // open for the payment
    // A stored 1 is what marks a lock as open, so this one must not write it.
    EXPECT_NE(s.stored("LockPasta6"), 1);
}

TEST(UnlockItem, ACoinPayingVideoInASceneWithoutACounterIsLost) {
    // The scene holds a single coin-paying lock and no counter, so there is nothing to take the
    // 100 coins.
    const nlohmann::json scene = {
        {"objects", {{{"name", "Lock"}, {"components", {{{"type", "UnlockItem"}, {"_MultiVideo", true}}}}}}}};
    testing_support::SceneFolder folder{{{"Shelf", scene}}};
    testing_support::HeadlessOptions options;
    options.assetsDir = folder.path();
    LockScreen s(options);
    s.w->loadSceneNow("Shelf");
    s.videoWatched("Lock");
    EXPECT_TRUE(s.present("Lock"));
    // The key was never written, so the reward is not kept in the store for a later scene either.
    EXPECT_EQ(s.stored("TotalScore"), -1);
}

TEST(ScoreLocking, APriceIsPaidWithCoinsEnoughAndOnlyThen) {
    struct Case {
        int coins;
        bool opens;
        int coinsAfter;
        // The price is 30: exactly enough leaves 0, one coin short changes nothing, and 95 leaves
        // 65.
        const char* line;
    } cases[] = {{30, true, 0, "deduct score::30"}, {29, false, 29, kNotEnough}, {95, true, 65, "deduct score::30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        LockScreen s;
        s.open(c.coins);
        // Overrides the price the scene gave, so it has to come after open(), when the component
        // exists.
        s.coinUnlock().ScoreForLock = 30;
        s.tap("LockPasta6");
        s.tap("ScorePopUp_pay");
        EXPECT_TRUE(s.w.logged(c.line));
        EXPECT_EQ(s.present("LockPasta6"), !c.opens);
        EXPECT_EQ(s.shown("ScorePopUp"), !c.opens);
        EXPECT_EQ(s.coins(), c.coinsAfter);
        EXPECT_EQ(s.stored("TotalScore"), c.coinsAfter);
        EXPECT_EQ(s.stored("LockPasta6") == 1, c.opens);
    }
}

TEST(ScoreLocking, APaymentOpensTheLockTappedLastAndNoOther) {
    LockScreen s;
    s.open(200);
    s.tap("LockPasta5");
    // The first pop-up is closed without a video, yet its lock was the last one tapped until the
    // next line. The payment must follow the newer tap.
    s.tap("WatchAdsPop_close");
    s.tap("LockPasta6");
    s.tap("ScorePopUp_pay");
    EXPECT_FALSE(s.present("LockPasta6"));
    EXPECT_TRUE(s.present("LockPasta5"));
    EXPECT_EQ(s.coins(), 200 - 60);
}

// Coins are what a child earns by cooking: a payment with nothing left to open takes none.
TEST(ScoreLocking, APaymentWhenTheLockTappedLastHasGoneClosesThePopUpAndTakesNoCoins) {
    struct Case {
        const char* name;
        void (*loseTheLock)(LockScreen&);
    } cases[] = {
        {"opened by the first payment", [](LockScreen& s) { s.tap("ScorePopUp_pay"); }},
        {"its scene was left", [](LockScreen& s) { s.open(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockScreen s;
        s.open(100);
        s.tap("LockPasta6");
        // Either way the last tapped lock is gone. The first payment leaves 100 - 60 = 40 coins,
        // while reopening the scene leaves all 100, enough for another payment.
        c.loseTheLock(s);
        // Read after the lock is lost, so the first payment's 60 coins do not count as taken by
        // the second.
        const int before = s.coins();
        // Opens the pop-up by message, because tapping a lock would make that one the last tapped.
        s.w->sendMessage(s.find("SelectionController"), "ScorePopOpen", 6);
        s.tap("ScorePopUp_pay");
        EXPECT_FALSE(s.shown("ScorePopUp"));
        EXPECT_EQ(s.coins(), before);
        // The one line allowed is the first payment's own; the second must not log another.
        EXPECT_LE(s.w.countLogged("deduct score::60"), 1);
    }
}

TEST(UnlockItem, EveryLockWritesItsVideoCountOnceEvenWhenItIsAlreadyOpen) {
    struct Case {
        const char* name;
        int unlocked;    // LockPasta5 in the store before the first load (-1: absent)
        int videoCount;  // "videoCountLockPasta5" before (-1: absent)
        int videoCountAfter;
    } cases[] = {{"a fresh store", -1, -1, 10}, {"already open", 1, -1, 10}, {"written before", -1, 3, 3}};
    // An absent count becomes 10 even for a lock that is already open, while a count of 3 is kept.
    // Only the stored 1 removes the lock.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockScreen s;
        if (c.unlocked >= 0) s.w->prefs().setInt("LockPasta5", c.unlocked);
        if (c.videoCount >= 0) s.w->prefs().setInt("videoCountLockPasta5", c.videoCount);
        s.open();
        EXPECT_EQ(s.stored("videoCountLockPasta5"), c.videoCountAfter);
        EXPECT_EQ(s.stored("videoCountLockPasta6"), 10);
        EXPECT_EQ(s.present("LockPasta5"), c.unlocked != 1);
    }
}

TEST(ScoreLocking, TheCoinLockAndItsPopUpShowThePriceThePayControlTakes) {
    LockScreen s;
    s.open();
    // Read from the component rather than written as a number, so the test still holds when the
    // scene's price changes.
    const std::string price = std::to_string(s.coinUnlock().ScoreForLock);
    EXPECT_EQ(s.label("ScorePopUp_price"), price);
    EXPECT_EQ(s.label("LockPasta6_price"), price);
}

// A pop-up takes every tap for itself: a lock behind it waits until it closes, and the payment
// still goes to the lock whose pop-up it is.
TEST(ScoreLocking, ALockTappedBehindAnOpenPopUpWaitsUntilItCloses) {
    LockScreen s;
    s.open(200);
    s.tap("LockPasta6");
    s.tap("LockPasta5");
    EXPECT_FALSE(s.find("WatchAdsPop")->activeSelf());
    EXPECT_EQ(UnlockItem::_ClickObjt->name(), "LockPasta6");
    s.tap("ScorePopUp_pay");
    EXPECT_FALSE(s.present("LockPasta6"));
    EXPECT_TRUE(s.present("LockPasta5"));
    s.tap("LockPasta5");
    EXPECT_TRUE(s.find("WatchAdsPop")->activeSelf());
}

// Too few coins: the pay row shakes and the coin counter blinks red, then both are as they were.
TEST(ScoreLocking, APayRowWithTooFewCoinsShakesAndTheCounterFlashes) {
    LockScreen s;
    s.open(10);
    s.tap("LockPasta6");
    nk::Object* pay = s.find("ScorePopUp_pay");
    const nk::Color usual = s.find("score")->getComponent<nk::TextLabel>()->color;
    s.w.pressAt(pay->position());
    s.w.advanceFrames(3);
    s.w.release();
    bool turned = false, red = false;
    for (int frame = 0; frame < 30; ++frame) {
        s.w.step();
        turned |= std::abs(pay->localEulerAngles().z) > 1;
        red |= s.find("score")->getComponent<nk::TextLabel>()->color != usual;
    }
    EXPECT_TRUE(turned);
    EXPECT_TRUE(red);
    s.w.advanceSeconds(1.5);
    EXPECT_NEAR(pay->localEulerAngles().z, 0, 1e-3);
    EXPECT_EQ(s.find("score")->getComponent<nk::TextLabel>()->color, usual);
    EXPECT_EQ(s.coins(), 10);
    EXPECT_TRUE(s.shown("ScorePopUp"));
}
