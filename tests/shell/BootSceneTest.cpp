/*
 * Plays the boot scene against a simulated ad network and checks when it hands over to the splash,
 * what it draws, and which ad requests it sends. Each test builds its own ShellFlow, loads "Boot"
 * or runs on to the main menu, steps the game clock, then reads the scene name, the live objects
 * or the trace of ad events. The ads controller born in the boot scene outlives it, so the last
 * tests load or toggle it again to see that one controller remains and nothing is requested twice.
 */
#include <gtest/gtest.h>

#include "platform/render/AssetRegistry.h"
#include "platform/render/DrawList.h"
#include "shell/ShellFlow.h"

using testing_support::ShellFlow;

TEST(BootScene, MovesOnToTheSplashAfterThreeTenthsOfASecondWhetherOrNotAnAdHasLoaded) {
    // An ad that is there at once, one that never comes, and one still 10 seconds away: the hop
    // must not depend on which.
    const nk::AdsSimulation networks[] = {{.latency = 0, .fill = 1}, {.latency = 0, .fill = 0}, {.latency = 10, .fill = 1}};
    for (const auto& network : networks) {
        SCOPED_TRACE(testing::Message() << "latency " << network.latency << ", fill " << network.fill);
        ShellFlow f(network);
        f.w->loadSceneNow("Boot");
        // At 60 frames a second 0.3 s is 18 frames, so frame 17 is still in Boot and the next step
        // leaves it.
        f.w.advanceFrames(17);
        EXPECT_EQ(f.scene(), "Boot");
        f.w.step();
        EXPECT_EQ(f.scene(), "Splash");
        ASSERT_TRUE(f.ads());
        EXPECT_TRUE(f.ads()->object().survivesLoads());
    }
}

// The boot frame is the first picture a child sees: it is the splash's own, so the splash follows
// it without a jump.
TEST(BootScene, ShowsTheSplashPictureUntilTheSplashTakesOver) {
    ShellFlow f({.latency = 10, .fill = 1});  // no banner on top
    const auto picture = [&] {
        nk::DrawList list;
        // Every sprite gets the same 2 x 1 size, so corners from the two scenes can be compared
        // exactly.
        list.build(f.w.world(), {1280, 720}, [](int) { return nk::Vec2{2, 1}; });
        std::vector<std::pair<int, nk::Vec2>> shown;  // each sprite and its top-left corner
        for (const nk::DrawCommand& c : list.commands())
            if (c.kind == nk::DrawCommand::Kind::sprite) shown.push_back({c.spriteId, c.quads[0].corners[0].position});
        return shown;
    };
    f.w->loadSceneNow("Boot");
    f.w.step();
    const auto boot = picture();
    ASSERT_FALSE(boot.empty());
    EXPECT_EQ(boot[0].first, f.w->sprites().idOf("bg_splash"));
    f.framesWhileIn("Boot");
    const auto splash = picture();
    // The splash may draw more than the boot frame, but each boot sprite must reappear with its
    // top-left corner at the very same place.
    for (const auto& shown : boot) {
        const auto sprite = shown.first;
        const auto corner = shown.second;  // a lambda may not take a structured binding in clang 14
        SCOPED_TRACE(f.w->sprites().path(sprite));
        EXPECT_NE(std::find_if(splash.begin(), splash.end(),
                               [&](const auto& s) { return s.first == sprite && s.second.x == corner.x && s.second.y == corner.y; }),
                  splash.end());
    }
}

TEST(BootScene, StartsBothAdSdksAndRequestsABannerAnInterstitialAndARewardedVideo) {
    ShellFlow f;
    f.w->loadSceneNow("Boot");
    f.w.step();
    std::vector<std::string> seen;
    for (auto& e : f.trace.events("")) {
        // Scene loads share the trace and are left out; the rest becomes the event name plus
        // whichever ids it carries, such as "ad_requested house-banner".
        if (e["event"] == "scene_loaded") continue;
        std::string line = e["event"];
        for (const char* key : {"sdk", "adUnitId", "gameId"})
            if (e.contains(key)) line += " " + e[key].get<std::string>();
        seen.push_back(line);
    }
    // The order counts: the child-directed configuration has to come before the first ad request.
    const std::vector<std::string> expected = {"ads_initialized mobile",
                                               "ads_request_configuration",
                                               "ad_requested house-banner",
                                               "ad_requested house-interstitial",
                                               "ad_requested house-rewarded",
                                               "ads_initialized video house-video",
                                               "ad_requested house-video"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(f.trace.events("ads_request_configuration")[0]["childDirected"], true);
    for (const char* format : {"banner", "interstitial", "rewarded"})
        EXPECT_EQ(f.trace.events("ad_requested", format)[0]["childDirected"], true) << format;
}

TEST(BootScene, TheBannerShowsOnceLoadedAndStaysThroughTheSplashToTheMainMenu) {
    // With 1 s of latency the banner is missing at 0.5 s and there by 1.1 s, after Boot has
    // already given way at 0.3 s.
    ShellFlow f({.latency = 1, .fill = 1});
    f.w->loadSceneNow("Boot");
    f.w.advanceSeconds(0.5);
    EXPECT_FALSE(f.w->find("HouseAdBanner"));
    f.w.advanceSeconds(0.6);
    EXPECT_TRUE(f.w->find("HouseAdBanner"));
    f.framesWhileIn("Splash");
    EXPECT_EQ(f.scene(), "MainMenu");
    EXPECT_TRUE(f.w->find("HouseAdBanner"));
    // A count of one shows that the banner is carried across the scene change, not shown afresh.
    EXPECT_EQ(f.trace.count("ad_shown", "banner"), 1);
}

TEST(BootScene, ASecondBootSceneRemovesOnlyItsOwnController) {
    ShellFlow f;
    f.bootToMainMenu();
    noodle::AdsController* first = f.ads();
    const int requests = f.trace.count("ad_requested");

    f.w->loadSceneNow("Boot");
    // Well past the 0.3 s hop, so a second controller that had started would have left Boot by
    // now.
    f.w.advanceSeconds(1);
    EXPECT_EQ(f.ads(), first);
    int controllers = 0, bootObjects = 0;
    for (auto& o : f.w->objects()) {
        if (o->name() == "AdsController") ++bootObjects;
        if (o->getComponent<noodle::AdsController>()) ++controllers;
    }
    // One object survived from the first boot, the other came with the scene just loaded.
    EXPECT_EQ(bootObjects, 2);  // the second keeps its object
    EXPECT_EQ(controllers, 1);
    EXPECT_EQ(f.trace.count("ad_requested"), requests);  // its start never ran
    EXPECT_EQ(f.scene(), "Boot");                        // nor its NextScene
}

TEST(BootScene, TheControllerSwitchedOffAndOnAgainStaysTheOneController) {
    ShellFlow f;
    f.bootToMainMenu();
    noodle::AdsController* controller = f.ads();
    // Switching back on must not make the controller take itself for a duplicate and remove
    // itself.
    controller->setEnabled(false);
    controller->setEnabled(true);
    f.w.advanceSeconds(1);
    EXPECT_EQ(f.ads(), controller);
    EXPECT_FALSE(controller->destroyed());
    EXPECT_EQ(f.scene(), "MainMenu");  // no second hop to the splash either
}
