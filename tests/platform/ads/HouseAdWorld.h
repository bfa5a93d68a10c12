// HouseAdWorld: a headless world for the ad SDK's tests, with its trace read back, the simulated
// network set per test, and the taps a child makes on a house ad.
#pragma once
#include <memory>
#include <string>

#include "platform/ads/AdTrace.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/VideoAds.h"
#include "support/HeadlessWorld.h"

namespace testing_support {

struct HouseAdWorld {
    HeadlessWorld w;
    AdTrace trace{w.world(), w.dataDir() + "/trace.jsonl"};

    explicit HouseAdWorld(nk::AdsSimulation simulation = {.latency = 0, .fill = 1}) {
        w->ads().setSimulation(simulation);
    }

    nk::MobileAds& mobileAds() { return w->ads().mobileAds(); }
    nk::VideoAds& videoAds() { return w->ads().videoAds(); }

    template <class AdType>
    std::shared_ptr<AdType> load(const std::string& adUnitId) {
        auto ad = std::make_shared<AdType>(mobileAds(), adUnitId);
        ad->loadAd(nk::AdRequest{});
        w.advanceSeconds(w->ads().simulation().latency);
        if (ad->state() == nk::Ad::State::Loading) w.step();  // a load of no latency ends in the next frame
        return ad;
    }

    nk::Object* closeControl() { return w->find("HouseAdClose"); }
    bool closeControlShown() {
        nk::Object* close = closeControl();
        return close && close->activeInHierarchy();
    }
    // Press and release at a world point, a frame each.
    void tap(nk::Vec3 at) {
        w.pressAt(at);
        w.step();
        w.release();
        w.step();
    }
    void tapClose() { tap(closeControl()->position()); }
};

}  // namespace testing_support
