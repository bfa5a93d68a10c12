/*
 * Hands the banner to MobileAds to load and puts its strip on screen from loadFinished, so a
 * caller needs no separate show call.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdsSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/text/Words.h"

namespace nk {

BannerView::BannerView(MobileAds& mobileAds, std::string adUnitId, AdSize size, AdPosition position)
    : Ad(mobileAds.sdk(), "banner", std::move(adUnitId)), mobileAds_(mobileAds), size_(size), position_(position) {}

void BannerView::loadAd(const AdRequest&) { mobileAds_.load(shared_from_this()); }

nlohmann::json BannerView::traceFields() const {
    nlohmann::json fields = Ad::traceFields();
    if (size_ == AdSize::SmartBanner) fields["size"] = "smartBanner";
    if (position_ == AdPosition::Top) fields["position"] = "top";
    return fields;
}

void BannerView::loadFinished() {
    // Loaded is checked first, so a load that ends in any other state puts up no strip.
    if (state() == State::Loaded) sdk_.showBanner(*this, N_("Noodle Kitchen - cook with us!"));
}

}  // namespace nk
