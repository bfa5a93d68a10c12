// InterstitialAd: the mobile ads SDK's interstitial: a full-screen house card whose close control
// appears after 1.5 s. One object serves one show; a new one is made for the next.
#pragma once
#include <string>

#include "platform/ads/Ad.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/AdRequest.h"
#include "platform/core/Event.h"

namespace nk {

class MobileAds;

class InterstitialAd : public Ad {
public:
    static constexpr double kCloseAfter = 1.5;

    InterstitialAd(MobileAds& mobileAds, std::string adUnitId);

    void loadAd(const AdRequest& request);
    bool isLoaded() const { return state() == State::Loaded; }
    // Shows the ad if it is loaded and no other full-screen ad is up; otherwise does nothing.
    void show();

    // Raised on the main loop (frame step 3) after the player closed the ad.
    Event<InterstitialAd&, const AdEventArgs&> onAdClosed;

private:
    void closed() override;

    MobileAds& mobileAds_;
};

}  // namespace nk
