/*
 * Loads the interstitial through MobileAds, shows it through the SDK as a still card without a
 * countdown, and reports its closing as a posted event. Loading and showing both need the ad to be
 * owned by a shared_ptr.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/AdsSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/World.h"
#include "platform/text/Words.h"

namespace nk {

InterstitialAd::InterstitialAd(MobileAds& mobileAds, std::string adUnitId)
    : Ad(mobileAds.sdk(), "interstitial", std::move(adUnitId)), mobileAds_(mobileAds) {}

void InterstitialAd::loadAd(const AdRequest&) { mobileAds_.load(shared_from_this()); }

void InterstitialAd::show() {
    sdk_.showFullScreen(shared_from_this(), {.title = N_("Noodle Kitchen"),
                                             .message = N_("Cook yummy noodles with us!"),
                                             .closeAfter = kCloseAfter});
}

void InterstitialAd::closed() {
    auto self = std::static_pointer_cast<InterstitialAd>(shared_from_this());
    // Capturing self keeps the ad alive until the posted handler has run.
    sdk_.world().post([self] { self->onAdClosed.raise(*self, AdEventArgs{}); });
}

}  // namespace nk
