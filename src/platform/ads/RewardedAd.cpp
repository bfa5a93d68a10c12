/*
 * Runs a rewarded ad as a countdown card with two separate outcomes: the end of the countdown
 * posts the reward event, and closing posts the closed event without paying anything.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/ads/AdsSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/World.h"
#include "platform/text/Words.h"

namespace nk {

RewardedAd::RewardedAd(MobileAds& mobileAds, std::string adUnitId)
    : Ad(mobileAds.sdk(), "rewarded", std::move(adUnitId)), mobileAds_(mobileAds) {}

void RewardedAd::loadAd(const AdRequest&) { mobileAds_.load(shared_from_this()); }

void RewardedAd::show() {
    // closeAfter keeps its default 0, so HouseAdScreen shows the close control at its first
    // tick(0) and the player can leave before the countdown ends.
    sdk_.showFullScreen(shared_from_this(), {.title = N_("Watch and win a prize!"),
                                             .countdown = kVideoSeconds,
                                             .countdownText = N_("Your reward in {0}"),
                                             .doneText = N_("Reward earned!")});
}

void RewardedAd::countdownFinished() {
    nlohmann::json fields = traceFields();
    fields["rewardType"] = kReward.type;
    fields["amount"] = kReward.amount;
    // The trace entry is made at once, while onUserEarnedReward waits for the posted call.
    sdk_.world().traceEvent("ad_rewarded", fields);
    auto self = std::static_pointer_cast<RewardedAd>(shared_from_this());
    sdk_.world().post([self] { self->onUserEarnedReward.raise(*self, kReward); });
}

void RewardedAd::closed() {
    auto self = std::static_pointer_cast<RewardedAd>(shared_from_this());
    sdk_.world().post([self] { self->onAdClosed.raise(*self, AdEventArgs{}); });
}

}  // namespace nk
