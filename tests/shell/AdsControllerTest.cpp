/*
 * Runs the ad controller against simulated ad networks and checks which ad a show puts on screen,
 * when a new one is requested and when the stored reward action runs. A test gives ShellFlow a
 * latency and a fill, boots, calls a show, and closes the ad where the case needs it. The outcome
 * is read from the event trace, the log lines and the ads' states. Booting already requests ads,
 * so request counts are compared with a count taken earlier or include the boot's own request.
 */
#include <gtest/gtest.h>

#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/VideoAds.h"
#include "platform/tween/TweenEngine.h"
#include "shell/ShellFlow.h"

using testing_support::ShellFlow;
using State = nk::Ad::State;

namespace {

// Plain functions, so that their addresses fit the `show` pointers in the helper and the table
// below. The rewarded one stores an empty action, which suits cases where only the ad itself
// matters.
void showInterstitial(noodle::AdsController& ads) { ads.ShowInterstital(); }
void showRewarded(noodle::AdsController& ads) { ads.ShowRewardedAd({}); }

// Boots with every ad loaded, then shows one and closes it while loads fail: the ad that replaces it
// never loads, but the video-ads SDK's video is still ready. The log starts afresh.
void leaveOnlyTheVideoReady(ShellFlow& f, void (*show)(noodle::AdsController&)) {
    // The order counts. The show needs an ad that has loaded, so the network is cut only
    // afterwards; it must be cut before closeAd, because closing requests the replacement, which
    // would load if fill were still 1.
    f.bootToMainMenu();
    show(*f.ads());
    f.w->ads().setSimulation({.latency = 0, .fill = 0});
    f.closeAd();
    f.w.step();
    ASSERT_TRUE(f.w->ads().videoAds().isReady());
    // The close above logged its own handler line. Without this the fallback row of the reward
    // test, which expects no handler lines, would find that one.
    f.w->log().clearLines();
}

}  // namespace

// Two formats times three sources give six runs. The order of preference is the format's own ad,
// then the video-ads SDK's video, and failing both, nothing is shown and a new ad is requested.
TEST(AdsController, AShowTakesTheFirstSourceThatCanShow) {
    struct Format {
        const char* name;
        void (*show)(noodle::AdsController&);
        // Reads the controller's pointer anew at each call, so comparing two results tells whether
        // the ad object was replaced in between.
        nk::Ad* (*current)(noodle::AdsController&);
        const char* fallbackPlacement;  // where the video-ads SDK shows in its place
    } formats[] = {
        {"interstitial", showInterstitial, [](noodle::AdsController& a) -> nk::Ad* { return a.interstitial.get(); },
         "default"},
        {"rewarded", showRewarded, [](noodle::AdsController& a) -> nk::Ad* { return a.rewardedAd.get(); },
         "house-video"},
    };
    enum class Shown { MobileAd, Video, Nothing };
    struct Source {
        const char* name;
        nk::AdsSimulation network;
        bool onlyTheVideoReady;
        Shown shown;
    } sources[] = {
        {"its own ad loaded", {.latency = 0, .fill = 1}, false, Shown::MobileAd},
        {"only the video ready", {.latency = 0, .fill = 1}, true, Shown::Video},
        {"nothing ready", {.latency = 0, .fill = 0}, false, Shown::Nothing},
    };
    for (const Format& format : formats) {
        for (const Source& source : sources) {
            SCOPED_TRACE(testing::Message() << format.name << ", " << source.name);
            ShellFlow f(source.network);
            if (source.onlyTheVideoReady) leaveOnlyTheVideoReady(f, format.show);
            else f.bootToMainMenu();
            // Taken after the set-up and before the show, because the set-up leaves its own
            // traces: with only the video ready one ad has already been shown, so `shown` is 1 and
            // the check expects 2.
            nk::Ad* before = format.current(*f.ads());
            const int shown = f.trace.count("ad_shown");
            const int requested = f.trace.count("ad_requested", format.name);
            format.show(*f.ads());
            // The comparison adds 1 only in the last case. When the video steps in, the format's
            // own ad is not requested again, although its last load failed.
            EXPECT_EQ(f.trace.count("ad_requested", format.name), requested + (source.shown == Shown::Nothing));
            switch (source.shown) {
                case Shown::MobileAd:
                    ASSERT_EQ(f.trace.count("ad_shown"), shown + 1);
                    EXPECT_EQ(f.trace.events("ad_shown").back()["format"], format.name);
                    // The same object is still in place while it shows; its replacement is made at
                    // the close, not at the show.
                    EXPECT_EQ(format.current(*f.ads()), before);
                    EXPECT_EQ(before->state(), State::Showing);
                    break;
                case Shown::Video:
                    ASSERT_EQ(f.trace.count("ad_shown"), shown + 1);
                    EXPECT_EQ(f.trace.events("ad_shown").back()["format"], "video");
                    EXPECT_EQ(f.trace.events("ad_shown").back()["placement"], format.fallbackPlacement);
                    EXPECT_EQ(format.current(*f.ads()), before);
                    break;
                case Shown::Nothing:
                    EXPECT_FALSE(f.w->ads().showingFullScreen());
                    // `before` is compared by address only and not read, since the controller has
                    // put another ad in its place. The state is still Loading even at latency 0,
                    // as no frame has run since the show.
                    EXPECT_NE(format.current(*f.ads()), before);  // a fresh one, loading
                    EXPECT_EQ(format.current(*f.ads())->state(), State::Loading);
                    break;
            }
        }
    }
}

// Follows one format through two closes. The second round shows that the replacement is wired like
// the first ad, which a check of the first close alone would miss.
TEST(AdsController, ClosingAnAdLogsItsLineAndLoadsANewOneOfTheSameFormat) {
    struct Case {
        const char* line;
        void (*show)(noodle::AdsController&);
        nk::Ad* (*current)(noodle::AdsController&);
        const char* format;
    } cases[] = {
        {"HandleAdClosed event received", [](noodle::AdsController& a) { a.ShowInterstital(); },
         [](noodle::AdsController& a) -> nk::Ad* { return a.interstitial.get(); }, "interstitial"},
        {"HandleRewardedAdClosed event received", [](noodle::AdsController& a) { a.ShowRewardedAd({}); },
         [](noodle::AdsController& a) -> nk::Ad* { return a.rewardedAd.get(); }, "rewarded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Half a second of latency keeps the replacement in Loading long enough to be seen, while
        // the boot lasts long enough for the first ad to load.
        ShellFlow f({.latency = 0.5, .fill = 1});
        f.bootToMainMenu();
        nk::Ad* shown = c.current(*f.ads());
        c.show(*f.ads());
        EXPECT_EQ(shown->state(), State::Showing);
        f.closeAd();
        EXPECT_EQ(f.w.countLogged(c.line), 1);
        nk::Ad* fresh = c.current(*f.ads());
        EXPECT_NE(fresh, shown);
        EXPECT_EQ(fresh->state(), State::Loading);
        // One request from the boot and one from the close.
        EXPECT_EQ(f.trace.count("ad_requested", c.format), 2);
        // Just the simulated latency, so the replacement must be loaded by the end of it.
        f.w.advanceSeconds(0.5);
        EXPECT_EQ(fresh->state(), State::Loaded);

        // The fresh ad has the handler too: closing it logs again and loads the next.
        c.show(*f.ads());
        f.closeAd();
        EXPECT_EQ(f.w.countLogged(c.line), 2);
        EXPECT_NE(c.current(*f.ads()), fresh);
        EXPECT_EQ(f.trace.count("ad_requested", c.format), 3);
    }
}

// Three seconds of watching earn the reward, one second does not. The fallback video earns nothing
// even when played to its end, and sends no line through the rewarded ad's handlers.
TEST(AdsController, TheRewardActionRunsOnlyWhenTheRewardIsEarned) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*arrange)(ShellFlow&);
        double watchSeconds;
        int actionRuns;
        std::vector<std::string> lines;  // the ad handlers' lines of the log, in order
    } cases[] = {
        {"watched to the end", [](ShellFlow& f) { f.bootToMainMenu(); }, 3.0, 1,
         {"HandleRewardedAdRewarded event received for 10 coins", "HandleRewardedAdClosed event received"}},
        {"closed early", [](ShellFlow& f) { f.bootToMainMenu(); }, 1.0, 0, {"HandleRewardedAdClosed event received"}},
        {"video-ads fallback played to its end", [](ShellFlow& f) { leaveOnlyTheVideoReady(f, showRewarded); }, 3.0, 0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellFlow f;
        c.arrange(f);
        int runs = 0;
        f.ads()->ShowRewardedAd([&] { ++runs; });
        f.w.advanceSeconds(c.watchSeconds);
        f.closeAd();
        // Counted after the close, so an action run by the close as well as by the reward would
        // show as 2.
        EXPECT_EQ(runs, c.actionRuns);
        std::vector<std::string> lines;
        // rfind with position 0 matches only at the start of the line, so it works as a prefix
        // test.
        for (auto& l : f.w.logLines())
            if (l.rfind("Handle", 0) == 0) lines.push_back(l);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(AdsController, TheRewardActionRunsUnderTheVideoAndWhatItStartsPlaysOnceTheVideoIsClosed) {
    ShellFlow f;
    f.bootToMainMenu();
    nk::Object* coin = f.w->createObject("coin");
    // No game time is negative, so an action that never ran cannot pass the comparison with
    // `shownAt`.
    double ranAt = -1;
    bool ranUnderTheAd = false;
    f.ads()->ShowRewardedAd([&] {
        ranAt = f.w->time().time;
        ranUnderTheAd = f.w->ads().showingFullScreen();
        nk::Tween::MoveTo(coin, {.x = 1, .time = 0.5, .ease = nk::Ease::linear});
    });
    const double shownAt = f.w->time().time;
    f.w.advanceSeconds(3.5);  // the countdown ends on real time while the game's clock stands still
    EXPECT_TRUE(ranUnderTheAd);
    // Equal although about three seconds of watching lie between the two readings: game time does
    // not advance under the ad.
    EXPECT_EQ(ranAt, shownAt);
    EXPECT_EQ(coin->position().x, 0);
    f.closeAd();
    // The bound leaves room for the frames closeAd may run. At 60 frames a second this linear
    // half-second move covers 1/30 a frame, so about three frames fit under 0.1.
    EXPECT_LT(coin->position().x, 0.1f);
    f.w.advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(coin->position().x, 1);
}

// There is one place for the action, and a show fills it even when no ad can be shown. The second
// call therefore replaces "first" before any reward arrives.
TEST(AdsController, OnlyTheLastStoredRewardActionRuns) {
    ShellFlow f({.latency = 1, .fill = 1});
    f.w->loadSceneNow("Boot");
    // One frame lets the controller start. With a latency of 1 second nothing can have loaded yet,
    // which the first show relies on.
    f.w.step();
    std::vector<std::string> runs;
    f.ads()->ShowRewardedAd([&] { runs.push_back("first"); });  // nothing loaded yet: a new request
    f.w.advanceSeconds(1);
    ASSERT_TRUE(f.ads()->rewardedAd->isLoaded());
    f.ads()->ShowRewardedAd([&] { runs.push_back("second"); });
    f.w.advanceSeconds(3);
    f.closeAd();
    EXPECT_EQ(runs, std::vector<std::string>{"second"});
}

// The texts follow printf's general format with 15 significant digits. Exponents from -4 to 14 are
// written out, so 0.0001 and 1e14 appear in full, while 0.00001 becomes 1e-05 and 1e15 becomes
// 1e+15.
TEST(AdsController, EveryRewardIsLoggedWithItsAmountAsAGeneralDecimalNumberAndRunsTheStoredAction) {
    const std::pair<double, const char*> amounts[] = {
        {10, "10"},       {2.5, "2.5"},     {0.1, "0.1"},         {1000000, "1000000"}, {0, "0"},
        {0.25, "0.25"},   {-3, "-3"},       {0.0001, "0.0001"},   {0.00001, "1e-05"},   {1e15, "1e+15"},
        {1e14, "100000000000000"}};
    ShellFlow f;
    f.bootToMainMenu();
    int runs = 0;
    // This show only stores the action. No time is advanced afterwards, so the runs counted below
    // come from the direct handler calls.
    f.ads()->ShowRewardedAd([&] { ++runs; });
    nk::RewardedAd sender(f.w->ads().mobileAds(), "house-rewarded");
    for (auto [amount, text] : amounts) {
        f.ads()->HandleUserEarnedReward(sender, nk::Reward{"coins", amount});
        EXPECT_EQ(f.w.logLines().back(), std::string("HandleRewardedAdRewarded event received for ") + text + " coins");
    }
    EXPECT_EQ(runs, int(std::size(amounts)));  // the action is kept after it ran
}

namespace {
// Seen from outside the reward action, so the check never reads an action that is gone.
std::weak_ptr<int> actionCapture;
// Set to false at the start of the test, so an action that never runs fails it too.
bool actionKeptWhileRunning = false;
}  // namespace

// The inner show overwrites the stored action while that action is still running. Its captures
// must outlive the call, so the controller has to hold on to the running action by some means
// other than the stored one.
TEST(AdsController, ARewardActionMayAskForAnotherRewardedVideo) {
    ShellFlow f;
    f.bootToMainMenu();
    auto capture = std::make_shared<int>(0);
    actionCapture = capture;
    actionKeptWhileRunning = false;
    f.ads()->ShowRewardedAd([capture] {
        noodle::AdsController::instance->ShowRewardedAd([] {});
        actionKeptWhileRunning = !actionCapture.expired();
    });
    // Drops the test's own reference. If it stayed, the weak pointer could not expire and the
    // check would pass whatever the controller did.
    capture.reset();
    f.w.advanceSeconds(3);
    f.closeAd();
    EXPECT_TRUE(actionKeptWhileRunning);
}
