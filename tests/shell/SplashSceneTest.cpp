#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/AssetRegistry.h"
#include "platform/render/ImageFill.h"
#include "platform/render/Stage.h"
#include "shell/ShellFlow.h"

using testing_support::HeadlessOptions;
using testing_support::ShellFlow;
using testing_support::TempDir;

namespace {

int interstitialsShown(ShellFlow& f) { return f.trace.count("ad_shown", "interstitial"); }

// The full-screen card was asked for in the frame just stepped, so its picture stays made.
bool adCardAskedFor(ShellFlow& f) {
    const int card = f.w->sprites().idOf("ad_card");
    for (const nk::World::PreparedSprite& p : f.w->preparedSprites())
        if (p.id == card && p.lastAsked == f.w->time().frameCount) return true;
    return false;
}

// The pass under way has asked for the next scene's pictures.
bool menuPrepared(ShellFlow& f) {
    for (const nk::World::PreparedScene& p : f.w->preparedScenes())
        if (p.name == "MainMenu" && p.duringLoad == f.w->sceneLoads()) return true;
    return false;
}

}  // namespace

TEST(SplashScene, TheSplashStartedBeforeAnyoneWroteNextSceneNameLoadsTheMainMenu) {
    ShellFlow f;
    f.w->loadSceneNow("Boot");
    f.framesWhileIn("Boot");
    ASSERT_EQ(f.scene(), "Splash");
    EXPECT_EQ(f.framesWhileIn("Splash") - 1, 150);  // 2.5 s from its first frame
    EXPECT_EQ(f.scene(), "MainMenu");
}

TEST(SplashScene, PrefsDeleteAllOnTheSplashWipesTheStoreOnceAndTheSplashStillLeavesForTheMainMenu) {
    ShellFlow f;
    f.w->prefs().setInt("TotalScore", 40);
    f.w->prefs().setInt("time", 1);
    f.w->loadSceneNow("Splash");
    f.w->findComponent<noodle::splashScene>()->PrefsDeleteAll = true;
    EXPECT_EQ(f.framesWhileIn("Splash") - 1, 150);
    EXPECT_EQ(f.scene(), "MainMenu");
    EXPECT_TRUE(f.w->prefs().values().empty());  // the splash counts no pass
    EXPECT_EQ(f.w.countLogged("PrefsDeleteAll: deleting every saved preference"), 1);
}

TEST(SplashLoading, AnInterstitialIsRequestedOnEverySecondPass) {
    ShellFlow f;
    f.bootToMainMenu();
    EXPECT_FALSE(f.w->prefs().hasKey("time"));  // a fresh install
    const struct {
        int timeAfter;
        int interstitials;
    } passes[] = {{1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};
    for (size_t i = 0; i < std::size(passes); ++i) {
        SCOPED_TRACE(testing::Message() << "pass " << i + 1);
        f.hop("MainMenu");
        if (f.w->ads().showingFullScreen()) {  // the screen holds until the child closes the ad
            f.closeAd();
            f.framesWhileIn("Loading");
        }
        EXPECT_EQ(f.scene(), "MainMenu");
        EXPECT_EQ(f.prefsTime(), passes[i].timeAfter);
        EXPECT_EQ(interstitialsShown(f), passes[i].interstitials);
    }
}

TEST(SplashLoading, OnlyAnAdPassKeepsTheAdCardMadeAndOnlyUntilTheInterstitialOpens) {
    ShellFlow f;
    f.bootToMainMenu();
    f.w.step();
    EXPECT_FALSE(adCardAskedFor(f)) << "the menu shows no ad";
    noodle::splashScene::NextSceneName = "MainMenu";
    f.w->loadScene("Loading");
    f.w.advanceFrames(2);  // the load, the screen's first frame
    EXPECT_FALSE(adCardAskedFor(f)) << "the first pass brings no ad";
    f.framesWhileIn("Loading");

    f.w->loadScene("Loading");
    f.w.advanceFrames(2);
    for (int i = 0; i < 120 && interstitialsShown(f) == 0; ++i) {
        EXPECT_TRUE(adCardAskedFor(f)) << "the second pass brings one, frame " << i;
        f.w.step();
    }
    ASSERT_EQ(interstitialsShown(f), 1);
    f.w.step();
    EXPECT_FALSE(adCardAskedFor(f)) << "on screen now: the change after the pass may let it go";
}

// The ad's card and the whole next scene are never made together: a pass with an ad makes the next
// scene's pictures once the child has closed the ad, one without from its first frame.
TEST(SplashLoading, APassWithAnAdMakesTheNextScenesPicturesOnlyOnceTheAdHasClosed) {
    ShellFlow f;
    f.bootToMainMenu();
    noodle::splashScene::NextSceneName = "MainMenu";
    f.w->loadScene("Loading");
    f.w.advanceFrames(2);
    EXPECT_TRUE(menuPrepared(f)) << "the first pass brings no ad";
    f.framesWhileIn("Loading");

    f.w->loadScene("Loading");
    f.w.advanceFrames(2);
    for (int i = 0; i < 120 && interstitialsShown(f) == 0; ++i) {
        ASSERT_FALSE(menuPrepared(f)) << "before the ad, frame " << i;
        f.w.step();
    }
    ASSERT_EQ(interstitialsShown(f), 1);
    f.w.advanceSeconds(3);  // the child looks at the ad
    EXPECT_FALSE(menuPrepared(f)) << "the ad is up";
    f.closeAd();
    f.w.step();
    EXPECT_TRUE(menuPrepared(f)) << "the ad has closed";
    EXPECT_GT(f.framesWhileIn("Loading"), 40) << "the pass's last wait makes the pictures";
    EXPECT_EQ(f.scene(), "MainMenu");
}

TEST(SplashLoading, ARunThatEndsAtOneRequestsAnInterstitialOnTheFirstSceneChangeOfTheNextRun) {
    TempDir store;
    {
        ShellFlow first({.latency = 0, .fill = 1}, HeadlessOptions{.dataDir = store.path()});
        first.bootToMainMenu();
        first.hop("MainMenu");
        EXPECT_EQ(first.prefsTime(), 1);
    }  // the run ends without a save of its own: the pass saved the counter
    ShellFlow next({.latency = 0, .fill = 1}, HeadlessOptions{.dataDir = store.path()});
    EXPECT_EQ(next.prefsTime(), 1);
    next.bootToMainMenu();
    next.hop("MainMenu");
    EXPECT_EQ(interstitialsShown(next), 1);
    EXPECT_EQ(next.prefsTime(), 0);
}

TEST(SplashLoading, APassTakesTimeToLoadNextAndTwoTenthsOfASecondMoreWithAnAd) {
    ShellFlow f;
    f.bootToMainMenu();
    EXPECT_EQ(f.hop("MainMenu"), 90);  // 1.5 s, no ad

    // The second pass, in frames from the screen's first one: the notice shows at 0.75 s, the
    // interstitial 0.2 s later, and the next scene loads at 1.7 s of game time, which stands still
    // while the ad is up.
    noodle::splashScene::NextSceneName = "MainMenu";
    f.w->loadScene("Loading");
    f.w.step();
    nk::Object* notice = f.w->find("Loadad");
    f.w.advanceFrames(45);  // frames 0 to 44
    EXPECT_FALSE(notice->activeSelf());
    f.w.step();  // 45
    EXPECT_TRUE(notice->activeSelf());
    f.w.advanceFrames(11);
    EXPECT_EQ(interstitialsShown(f), 0);
    f.w.step();  // 57
    EXPECT_EQ(interstitialsShown(f), 1);
    const double shownAt = f.w->time().time;
    f.w.advanceSeconds(3);  // the child looks at the ad
    EXPECT_EQ(f.scene(), "Loading");
    f.closeAd();
    f.framesWhileIn("Loading");
    EXPECT_EQ(f.scene(), "MainMenu");
    EXPECT_NEAR(f.w->time().time - shownAt, (102 - 57) * testing_support::HeadlessWorld::kStep, 1e-5);
}

TEST(SplashLoading, TheInterstitialHoldsTheGameAndTheMixingStepArrivesOnlyAfterTheChildClosesIt) {
    ShellFlow f;
    f.bootToMainMenu();
    f.hop("Selection");  // the first pass brings no ad
    noodle::splashScene::NextSceneName = "MixingScene";
    f.w->loadScene("Loading");
    for (int i = 0; i < 60 * 5 && !f.w->ads().showingFullScreen(); ++i) f.w.step();
    ASSERT_TRUE(f.w->ads().showingFullScreen());

    // Five seconds of the ad: the next scene, its bowl and its items stay behind it, unstarted.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        f.w.step();
        ASSERT_EQ(f.scene(), "Loading") << "frame " << frame << " of the ad";
        ASSERT_EQ(f.w->find("bowl"), nullptr);
    }
    f.closeAd();
    ASSERT_GT(f.framesWhileIn("Loading"), 0);
    ASSERT_EQ(f.scene(), "MixingScene");

    // The child sees the bowl drop in and the milk hop to its place.
    nk::Object* bowl = f.w->find("bowl");
    nk::Object* milk = f.w->find("milk");
    EXPECT_FLOAT_EQ(bowl->position().y, 7.5f);
    EXPECT_FLOAT_EQ(milk->position().x, nk::Stage::kOffStageX);
    f.w.advanceFrames(1 + 60);  // the step starts in its first frame; the drop takes a second
    EXPECT_FLOAT_EQ(bowl->position().y, -1.035f);
    f.w.advanceFrames(30);  // the milk's hop starts half a second after the drop and lasts a second
    EXPECT_FLOAT_EQ(milk->position().x, 3.414f);
}

TEST(SplashLoading, PrefsDeleteAllOnTheLoadingScreenKeepsTheCounterFromEverPassingOne) {
    ShellFlow f;
    f.bootToMainMenu();
    for (int pass = 1; pass <= 4; ++pass) {
        SCOPED_TRACE(testing::Message() << "pass " << pass);
        f.w->prefs().setInt("TotalScore", 40);
        f.w->prefs().setInt("SoundON", 1);
        f.hop("MainMenu", [](noodle::splashScene& s) { s.PrefsDeleteAll = true; });
        EXPECT_EQ(f.w->prefs().values(), (std::map<std::string, int>{{"time", 1}}));
    }
    EXPECT_EQ(interstitialsShown(f), 0);
    EXPECT_EQ(f.w.countLogged("PrefsDeleteAll: deleting every saved preference"), 4);
}

TEST(SplashLoading, NextSceneNameDecidesWhereThePassEnds) {
    const struct {
        const char* next;
        const char* landsIn;
    } cases[] = {
        {"MainMenu", "MainMenu"},
        {"", "Splash"},  // holds no value: build index 1
        {"NoSuchScene", "Selection"},  // not built: the child goes back to the pasta choice, never stuck
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        ShellFlow f;
        f.bootToMainMenu();
        noodle::splashScene::NextSceneName = c.next;
        f.w->loadScene("Loading");
        f.w.advanceSeconds(2);
        EXPECT_EQ(f.scene(), c.landsIn);
        EXPECT_EQ(f.w.logged("Loading: scene 'NoSuchScene' is not built yet; going to 'Selection'"),
                  c.next == std::string("NoSuchScene"));
    }
}

TEST(SplashLoading, TheBarFillsOverThePassAndIsFullInTheFrameTheNextSceneLoads) {
    const struct {
        const char* name;
        int timeBefore;      // the counter "time" as the pass begins
        double passSeconds;  // of game time, from the screen's first frame
    } passes[] = {{"a pass without an ad", 0, 1.5}, {"a pass with an ad, looked at for three seconds", 1, 1.7}};
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.name);
        ShellFlow f;
        f.bootToMainMenu();
        f.w->prefs().setInt("time", pass.timeBefore);
        noodle::splashScene::NextSceneName = "MainMenu";
        f.w->loadScene("Loading");
        f.w.step();
        nk::Object* bar = f.w->find("loadingbar_fill");
        f.w->dontDestroyOnLoad(bar);  // kept past the load, to read what the frame of the load wrote
        const nk::ImageFill* fill = bar->getComponent<nk::ImageFill>();
        f.w.step();  // the screen's first frame
        const double opened = f.w->time().time;
        bool sawHalf = false;
        for (int frame = 0; frame < 60 * 10 && f.scene() == "Loading"; ++frame) {
            if (f.w->ads().showingFullScreen()) {
                const float held = fill->fillAmount;
                f.w.advanceSeconds(3);
                EXPECT_EQ(fill->fillAmount, held) << "the bar holds while the ad is up";
                f.closeAd();
            }
            f.w.step();
            if (std::abs(f.w->time().time - opened - pass.passSeconds / 2) < 1e-5) {
                sawHalf = true;
                EXPECT_NEAR(fill->fillAmount, 0.75f, 1e-4);  // easeOutQuad at half time
            }
        }
        EXPECT_EQ(f.scene(), "MainMenu");
        EXPECT_NEAR(f.w->time().time - opened, pass.passSeconds, 1e-5);
        EXPECT_TRUE(sawHalf);
        EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    }
}

TEST(SplashLoading, WithoutAnAdsControllerTheAdPassGoesOnWithoutAnAd) {
    ShellFlow f;
    f.w->prefs().setInt("time", 1);
    noodle::splashScene::NextSceneName = "MainMenu";
    f.w->loadSceneNow("Loading");
    EXPECT_EQ(f.framesWhileIn("Loading") - 1, 102);
    EXPECT_EQ(f.scene(), "MainMenu");
    EXPECT_TRUE(f.w.logged("splashScene: no AdsController, so no interstitial on this pass"));
}
