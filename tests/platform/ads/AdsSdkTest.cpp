/*
 * Runs the ad classes on house ads in a headless world and follows them from request to close.
 * HouseAdWorld supplies the world, ad services with a chosen latency and fill, helpers that load
 * an ad or tap its close control, and a trace read back for events and their fields. A load ends
 * in a later frame than its request, a shown ad lies over the game until a tap closes it, and
 * listeners hear of the close on the main loop. The two probes watch from the game's side, since a
 * full-screen ad stops the game's clock and withholds its input.
 */
#include <gtest/gtest.h>

#include "platform/ads/BannerView.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/motion/MotionEngine.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/TextLabel.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ads/HouseAdWorld.h"

using testing_support::HouseAdWorld;
using State = nk::Ad::State;

namespace {

// Notes what the game below the ads sees of the input in its Update.
struct InputProbe : nk::Component {
    // The flags stay true once set, so one check at the end covers many frames, while lastPosition
    // is overwritten in each Update.
    bool sawDown = false, sawHeld = false, sawTouch = false;
    nk::Vec2 lastPosition;
    void Update() override {
        const nk::Input& in = world().input();
        sawDown |= in.pointer.down;
        sawHeld |= in.pointer.held;
        sawTouch |= !in.touches.empty();
        lastPosition = in.pointer.position;
    }
};

// A timed sequence that notes the game time at the end of each of its one-second waits.
struct WaitProbe : nk::Component {
    std::vector<double> wokeAt;
    // A coroutine that goes on using its component after each wait, so the component has to live
    // until the second wake-up.
    nk::Sequence Waits() {
        for (int i = 0; i < 2; ++i) {
            co_await nk::Wait(1);
            wokeAt.push_back(world().time().time);
        }
    }
};

}  // namespace

TEST(AdsSdk, ALoadTakesTheLatencyAndTheFillDecidesItsOutcome) {
    struct Case {
        double latency, fill;
        int frames;  // until the load is over
        State outcome;
        const char* event;
    } cases[] = {
        {0.5, 1, 30, State::Loaded, "ad_loaded"},
        {0.5, 0, 30, State::Failed, "ad_load_failed"},
        {0, 1, 1, State::Loaded, "ad_loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "latency " << c.latency << ", fill " << c.fill);
        HouseAdWorld h({.latency = c.latency, .fill = c.fill});
        auto ad = std::make_shared<nk::InterstitialAd>(h.mobileAds(), "house-interstitial");
        ad->loadAd(nk::AdRequest{});
        EXPECT_EQ(h.trace.count("ad_requested", "interstitial"), 1);
        // One frame before the end the load must still be running. With latency 0.5 that is after
        // 29 of 30 frames; with latency 0 it is after none, so the state is checked straight after
        // loadAd, which must not finish inside the call.
        h.w.advanceFrames(c.frames - 1);
        EXPECT_EQ(ad->state(), State::Loading);
        h.w.step();
        EXPECT_EQ(ad->state(), c.outcome);
        EXPECT_EQ(ad->isLoaded(), c.outcome == State::Loaded);
        ASSERT_EQ(h.trace.count(c.event, "interstitial"), 1);
        EXPECT_EQ(h.trace.events(c.event)[0]["adUnitId"], "house-interstitial");
    }
}

TEST(AdsSdk, AShareOfLoadsFailsAtAFillBetweenNoneAndAll) {
    HouseAdWorld h({.latency = 0, .fill = 0.5});
    std::vector<std::shared_ptr<nk::RewardedAd>> ads;
    for (int i = 0; i < 60; ++i) {
        ads.push_back(std::make_shared<nk::RewardedAd>(h.mobileAds(), "house-rewarded"));
        ads.back()->loadAd(nk::AdRequest{});
    }
    h.w.step();
    const auto loaded = std::count_if(ads.begin(), ads.end(), [](auto& ad) { return ad->isLoaded(); });
    // Of 60 loads at one half, 30 are expected with a standard deviation of about 3.9, the root of
    // 60 x 0.25. The bounds lie nearly four deviations out, so chance alone rarely crosses them.
    EXPECT_GT(loaded, 15);
    EXPECT_LT(loaded, 45);
    EXPECT_EQ(h.trace.count("ad_load_failed"), 60 - loaded);
}

TEST(AdsSdk, InitialisingCompletesOnTheMainLoopAndTheChildDirectedTagRidesOnEveryRequest) {
    HouseAdWorld h;
    bool completed = false;
    h.mobileAds().initialize([&] { completed = true; });
    EXPECT_FALSE(completed);  // never from inside the call
    h.w.step();
    EXPECT_TRUE(completed);

    h.mobileAds().setRequestConfiguration({.tagForChildDirectedTreatment = true});
    // These ads are temporaries, gone at the end of their statements. That is enough here, because
    // the request is traced within loadAd and no frame has to run for it.
    std::make_shared<nk::InterstitialAd>(h.mobileAds(), "i")->loadAd(nk::AdRequest{});
    std::make_shared<nk::RewardedAd>(h.mobileAds(), "r")->loadAd(nk::AdRequest{});
    std::make_shared<nk::BannerView>(h.mobileAds(), "b", nk::AdSize::SmartBanner, nk::AdPosition::Top)
        ->loadAd(nk::AdRequest{});
    const auto requests = h.trace.events("ad_requested");
    ASSERT_EQ(requests.size(), 3u);
    for (auto& r : requests) EXPECT_EQ(r["childDirected"], true) << r.dump();
}

TEST(AdsSdk, AnInterstitialsCloseControlAppearsAfterOneAndAHalfSecondsAndClosingIsReportedOnTheMainLoop) {
    HouseAdWorld h;
    auto ad = h.load<nk::InterstitialAd>("house-interstitial");
    int closedEvents = 0;
    ad->onAdClosed.add([&](nk::InterstitialAd& sender, const nk::AdEventArgs&) {
        EXPECT_EQ(&sender, ad.get());
        ++closedEvents;
    });
    ad->show();
    EXPECT_EQ(ad->state(), State::Showing);
    EXPECT_FALSE(ad->isLoaded());  // one show per ad
    EXPECT_EQ(h.trace.count("ad_shown", "interstitial"), 1);
    ASSERT_TRUE(h.w->find("HouseAdScreen"));

    const nk::Vec3 closePlace = h.closeControl()->position();
    h.tap(closePlace);  // too early: nothing there yet
    EXPECT_EQ(ad->state(), State::Showing);
    // 1.5 s are 90 frames, so the control must still be missing after the 89th and appear with the
    // step below.
    h.w.advanceFrames(90 - 2 - 1);  // 89 frames since the show, the early tap's two included
    EXPECT_FALSE(h.closeControlShown());
    h.w.step();
    EXPECT_TRUE(h.closeControlShown());

    h.tap(closePlace);
    EXPECT_EQ(ad->state(), State::Closed);
    EXPECT_EQ(h.trace.count("ad_closed", "interstitial"), 1);
    EXPECT_EQ(closedEvents, 0);  // queued for the next frame's step 3
    h.w.step();
    EXPECT_EQ(closedEvents, 1);
    EXPECT_FALSE(h.w->find("HouseAdScreen"));
    EXPECT_FALSE(h.w->ads().showingFullScreen());
}

TEST(AdsSdk, TheGameBelowAFullScreenAdGetsNoInputUntilItCloses) {
    HouseAdWorld h;
    auto* probe = h.w->createObject("probe")->addComponent<InputProbe>();
    auto ad = h.load<nk::InterstitialAd>("house-interstitial");
    ad->show();
    // A second finger beside the pointer press, because the game reads touches and the pointer
    // separately and both have to be withheld.
    h.w.pointer().touchBegin(2, {100, 100});
    h.w.pressAt({-2, -1, 0});  // on the card, not on its close control
    h.w.advanceFrames(3);
    h.w.release();
    h.w.pointer().touchEnd(2);
    h.w.step();
    EXPECT_FALSE(probe->sawDown || probe->sawHeld || probe->sawTouch);
    // Holds only if the probe's Update ran during the ad: its frames go on while presses and
    // touches are kept from it.
    EXPECT_EQ(probe->lastPosition, h.w.toScreen({-2, -1, 0}));  // where the pointer is stays known

    // The close control needs 1.5 s on screen before a tap can use it. The press after the close
    // is then the first one the game may see.
    h.w.advanceSeconds(1.5);
    h.tapClose();
    h.w.pressAt({-2, -1, 0});
    h.w.step();
    EXPECT_TRUE(probe->sawDown);
}

TEST(AdsSdk, TheGameBelowAFullScreenAdStandsStillWhileTheAdRunsOnRealTime) {
    HouseAdWorld h;
    auto ad = h.load<nk::InterstitialAd>("house-interstitial");
    auto recording = std::make_unique<testing_support::RecordingAudioDevice>();
    // setDevice takes over ownership, so a plain pointer is kept for the checks; it is good as
    // long as the audio system holds the device.
    auto* device = recording.get();
    h.w->audio().setDevice(std::move(recording));
    // Below the ad: both tween families (one of them ignoring the time scale), a sequence, a sound.
    nk::Object* moved = h.w->createObject("moved");
    nk::Object* unscaled = h.w->createObject("unscaled");
    nk::Object* slid = h.w->createObject("slid");
    nk::Tween::MoveTo(moved, {.x = 2, .time = 2, .ease = nk::Ease::linear});
    // This tween tells a real halt from a time scale of 0, which would let it run on.
    nk::Tween::MoveTo(unscaled, {.x = 2, .time = 2, .ease = nk::Ease::linear, .ignoreTimeScale = true});
    nk::Motion::Move(slid, {2, 0, 0}, {.duration = 2, .ease = nk::Ease::linear});
    auto* sequence = h.w->createObject("waits")->addComponent<WaitProbe>();
    sequence->StartSequence(sequence->Waits());
    auto* sound = h.w->createObject("sound")->addComponent<nk::AudioSource>();
    sound->clip = {h.w->clips().idOf("machine")};
    sound->loop = true;
    sound->Play();
    // No frame has run since the tweens, the sequence and the sound were started, so they share
    // this moment as their beginning.
    const double started = h.w->time().time;
    h.w.advanceFrames(30);

    ad->show();  // as the loading screen does, from a sequence: the game stops from the next frame
    const double shownAt = h.w->time().time;
    const double shownAtReal = h.w->time().realtimeSinceStartup;
    h.w.advanceSeconds(3);
    EXPECT_EQ(h.w->time().time, shownAt);
    EXPECT_NEAR(h.w->time().realtimeSinceStartup - shownAtReal, 3, 1e-5);
    EXPECT_TRUE(h.closeControlShown()) << "the ad's own delay runs on real time";
    // 2 units in 2 s make 1 a second: the 30 frames before the ad gave 0.5, and the 3 s under it
    // must add nothing.
    for (nk::Object* o : {moved, unscaled, slid}) EXPECT_FLOAT_EQ(o->position().x, 0.5f) << o->name();
    EXPECT_TRUE(sequence->wokeAt.empty());
    EXPECT_TRUE(device->paused);
    // The device is paused while the source still counts as playing, so the sound is held and not
    // stopped.
    EXPECT_TRUE(sound->isPlaying());
    const auto shownTrace = h.trace.events("ad_shown", "interstitial");
    const auto paused = h.trace.events("game_paused");
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_EQ(paused[0]["reason"], "ad");
    EXPECT_EQ(paused[0]["t"], shownTrace.at(0)["t"]);

    h.tapClose();  // both frames of the tap are still under the ad
    EXPECT_EQ(h.w->time().time, shownAt);
    // The game's first frame after the ad. With the 30 before it and the 89 below it makes 120,
    // the full 2 s of the tweens and of the two waits.
    h.w.step();
    EXPECT_FALSE(device->paused);
    const auto resumed = h.trace.events("game_resumed");
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0]["reason"], "ad");
    EXPECT_EQ(resumed[0]["t"], shownTrace.at(0)["t"]);  // the game's clock never moved

    // Everything goes on where it stood: the game has lost none of its time to the ad.
    h.w.advanceFrames(89);
    for (nk::Object* o : {moved, unscaled, slid}) EXPECT_FLOAT_EQ(o->position().x, 2) << o->name();
    EXPECT_NEAR(h.w->time().time - started, 2, 1e-5);
    ASSERT_EQ(sequence->wokeAt.size(), 2u);
    EXPECT_NEAR(sequence->wokeAt[0] - started, 1, 1e-5);
    EXPECT_NEAR(sequence->wokeAt[1] - started, 2, 1e-5);
}

TEST(AdsSdk, ARewardedVideoPaysOnlyWhenItsCountdownEnds) {
    struct Case {
        // Time between the show and the closing tap. The band shows the seconds left, rounded up:
        // after 1.0 s there are 2 left, and after 2.9 s the last 0.1 still reads as 1.
        double watchSeconds;
        bool rewarded;
        const char* bandText;
    } cases[] = {
        {1.0, false, "Your reward in 2"},
        {2.9, false, "Your reward in 1"},
        {3.0, true, "Reward earned!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "closed after " << c.watchSeconds << " s");
        HouseAdWorld h;
        auto ad = h.load<nk::RewardedAd>("house-rewarded");
        std::vector<nk::Reward> rewards;
        int closedEvents = 0;
        ad->onUserEarnedReward.add([&](nk::RewardedAd&, const nk::Reward& r) { rewards.push_back(r); });
        ad->onAdClosed.add([&](nk::RewardedAd&, const nk::AdEventArgs&) { ++closedEvents; });
        ad->show();
        EXPECT_TRUE(h.closeControlShown());  // closing early is allowed, it just earns nothing
        EXPECT_EQ(h.w->find("HouseAdText")->getComponent<nk::TextLabel>()->text, "Your reward in 3");
        h.w.advanceSeconds(c.watchSeconds);
        EXPECT_EQ(h.w->find("HouseAdText")->getComponent<nk::TextLabel>()->text, c.bandText);
        // The tap takes two frames of its own, which brings 2.9 s to about 2.93, still under the
        // countdown's 3 s, so that case earns nothing.
        h.tapClose();
        h.w.step();
        EXPECT_EQ(closedEvents, 1);
        ASSERT_EQ(rewards.size(), c.rewarded ? 1u : 0u);
        EXPECT_EQ(h.trace.count("ad_rewarded"), c.rewarded ? 1 : 0);
        if (c.rewarded) {
            EXPECT_EQ(rewards[0].type, "coins");
            EXPECT_EQ(rewards[0].amount, 10);
        }
    }
}

TEST(AdsSdk, TheVideoServerOffersOneVideoToAnyPlacementAndLoadsTheNextAfterAClose) {
    HouseAdWorld h({.latency = 0.5, .fill = 1});
    nk::VideoAds& video = h.videoAds();
    EXPECT_FALSE(video.isReady());
    video.show();
    EXPECT_EQ(h.trace.count("ad_show_failed", "video"), 1);

    video.initialize("house-video");
    h.w.advanceSeconds(0.5);
    EXPECT_TRUE(video.isReady());
    EXPECT_TRUE(video.isReady("house-video"));
    // A placement that was not named in initialize gets the same answer, so the name does not
    // decide whether a video is ready.
    EXPECT_TRUE(video.isReady("rewardedVideo"));

    video.show("house-video");
    EXPECT_FALSE(video.isReady());
    ASSERT_EQ(h.trace.count("ad_shown", "video"), 1);
    EXPECT_EQ(h.trace.events("ad_shown", "video")[0]["placement"], "house-video");
    // The video lasts 3 s, or 180 frames, and unlike the interstitial it offers no close control
    // before its last frame.
    h.w.advanceFrames(179);
    EXPECT_FALSE(h.closeControlShown());  // the video plays to its end
    h.w.step();
    EXPECT_TRUE(h.closeControlShown());
    h.tapClose();
    EXPECT_EQ(h.trace.count("ad_closed", "video"), 1);
    EXPECT_EQ(h.trace.count("ad_rewarded"), 0);
    // One request came from initialize and one from the close, so the next video is ready after
    // another latency of 0.5 s.
    EXPECT_EQ(h.trace.count("ad_requested", "video"), 2);
    h.w.advanceSeconds(0.5);
    EXPECT_TRUE(video.isReady());
}

TEST(AdsSdk, AShowIsRefusedWhenTheAdIsNotLoadedOrAnotherAdIsOnScreen) {
    HouseAdWorld h;
    auto unloaded = std::make_shared<nk::InterstitialAd>(h.mobileAds(), "house-interstitial");
    // loadAd was not called on this ad, which gives the first reason. The rewarded ad below is
    // loaded and is refused only because the interstitial is showing, and the trace lists both in
    // the order of the calls.
    unloaded->show();
    EXPECT_FALSE(h.w->ads().showingFullScreen());

    auto first = h.load<nk::InterstitialAd>("house-interstitial");
    auto second = h.load<nk::RewardedAd>("house-rewarded");
    first->show();
    second->show();
    EXPECT_TRUE(second->isLoaded());  // it keeps for a later show
    const auto refusals = h.trace.events("ad_show_failed");
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0]["reason"], "not loaded");
    EXPECT_EQ(refusals[1]["reason"], "another ad is on screen");
}

TEST(AdsSdk, HouseAdsStayWithTheCameraAndSurviveSceneLoads) {
    HouseAdWorld h;
    auto banner = std::make_shared<nk::BannerView>(h.mobileAds(), "house-banner", nk::AdSize::SmartBanner,
                                                   nk::AdPosition::Top);
    banner->loadAd(nk::AdRequest{});
    h.w.step();
    nk::Object* strip = h.w->find("HouseAdBanner");
    ASSERT_TRUE(strip);
    EXPECT_EQ(h.trace.count("ad_shown", "banner"), 1);
    // The top edge is 3.5 above the camera and the strip's middle lies 0.55 below it, at y 2.95.
    // With the camera moved up by 1 it must later be at 3.95.
    EXPECT_FLOAT_EQ(strip->position().y, 3.5f - 0.55f);  // against the top edge of a 16:9 screen
    EXPECT_EQ(h.w->find("HouseAdBannerText")->getComponent<nk::TextLabel>()->text, "Noodle Kitchen - cook with us!");

    h.load<nk::InterstitialAd>("house-interstitial")->show();
    h.w->loadSceneNow("MainMenu");
    // The camera is asked for after the scene load, so it is the one now in use; the step that
    // follows lets the ads catch up with its new place.
    h.w->mainCamera()->object().setPosition({2, 1, -10});
    h.w.step();
    EXPECT_EQ(h.w->find("HouseAdBanner"), strip);
    EXPECT_FLOAT_EQ(strip->position().x, 2);
    EXPECT_FLOAT_EQ(strip->position().y, 1 + 3.5f - 0.55f);
    ASSERT_TRUE(h.w->find("HouseAdScreen"));
    EXPECT_FLOAT_EQ(h.w->find("HouseAdScreen")->position().x, 2);
    EXPECT_TRUE(h.w->ads().showingFullScreen());
}

TEST(AdsSdk, ABannerThatFailsToLoadShowsNothing) {
    HouseAdWorld h({.latency = 0, .fill = 0});
    // The test keeps no pointer to this banner, yet the failure must still reach the trace. The 5
    // frames let the load end before the absence of a strip is checked.
    std::make_shared<nk::BannerView>(h.mobileAds(), "house-banner", nk::AdSize::SmartBanner, nk::AdPosition::Top)
        ->loadAd(nk::AdRequest{});
    h.w.advanceFrames(5);
    EXPECT_FALSE(h.w->find("HouseAdBanner"));
    EXPECT_EQ(h.trace.count("ad_load_failed", "banner"), 1);
}
