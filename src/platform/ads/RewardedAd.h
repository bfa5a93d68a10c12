// RewardedAd: the mobile ads SDK's rewarded video: a full-screen house card that counts down a few
// seconds of "video". The reward is earned when the countdown ends; closing earlier earns nothing.
// The close control is there from the start. One object serves one show.
#pragma once
#include <string>

#include "platform/ads/Ad.h"
#include "platform/ads/AdEvents.h"
#include "platform/ads/AdRequest.h"
#include "platform/core/Event.h"

namespace nk {

class MobileAds;

class RewardedAd : public Ad {
public:
    static constexpr double kVideoSeconds = 3;
    // What every house rewarded video pays.
    static inline const Reward kReward{"coins", 10};

    RewardedAd(MobileAds& mobileAds, std::string adUnitId);

    void loadAd(const AdRequest& request);
    bool isLoaded() const { return state() == State::Loaded; }
    // Shows the ad if it is loaded and no other full-screen ad is up; otherwise does nothing.
    void show();

    // Both raised on the main loop (frame step 3), never from inside another call.
    Event<RewardedAd&, const AdEventArgs&> onAdClosed;
    Event<RewardedAd&, const Reward&> onUserEarnedReward;

private:
    void countdownFinished() override;
    void closed() override;

    MobileAds& mobileAds_;
};

}  // namespace nk
