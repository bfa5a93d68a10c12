/*
 * Checks that the run loop counts its seconds in real time, so an open full-screen ad that holds
 * the game clock cannot keep a run from ending.
 */
#include <gtest/gtest.h>

#include "platform/ads/HouseAdWorld.h"
#include "platform/backend/RunLoop.h"
#include "platform/backend/headless/HeadlessBackend.h"

using testing_support::HouseAdWorld;

TEST(RunLoop, ARunEndsAfterItsSecondsEvenWhileAFullScreenAdHoldsTheGameClock) {
    HouseAdWorld h;
    h.load<nk::InterstitialAd>("house-interstitial")->show();  // and nobody closes it
    // Taken after the load, which may itself step the world.
    const double gameTime = h.w->time().time;
    nk::HeadlessBackend backend;
    EXPECT_EQ(nk::runLoop(h.w.world(), backend, {.seconds = 2}), 0);
    EXPECT_NEAR(h.w->time().realtimeSinceStartup, 2, 1e-5);
    EXPECT_EQ(h.w->time().time, gameTime);
}
