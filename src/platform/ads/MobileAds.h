// MobileAds: the mobile ads SDK, simulated: initialising, the global request configuration (the
// child-directed tag), and the loads of its banner, interstitial and rewarded ads, which all go
// through here so every request carries that tag.
//
//     auto& mobileAds = world.ads().mobileAds();
//     mobileAds.initialize([] {});
//     mobileAds.setRequestConfiguration({.tagForChildDirectedTreatment = true});
//     auto ad = std::make_shared<nk::InterstitialAd>(mobileAds, "house-interstitial");
//     ad->loadAd(nk::AdRequest{});
#pragma once
#include <functional>
#include <memory>

namespace nk {

class Ad;
class AdsSdk;

struct RequestConfiguration {
    bool tagForChildDirectedTreatment = false;
};

class MobileAds {
public:
    explicit MobileAds(AdsSdk& sdk) : sdk_(sdk) {}

    // The completion handler runs on the main loop, in the next frame's step 3.
    void initialize(std::function<void()> onComplete);
    void setRequestConfiguration(const RequestConfiguration& configuration);
    const RequestConfiguration& requestConfiguration() const { return configuration_; }

    AdsSdk& sdk() { return sdk_; }
    // Starts loading one of this SDK's ads (the ad types call it from loadAd).
    void load(std::shared_ptr<Ad> ad);

private:
    AdsSdk& sdk_;
    RequestConfiguration configuration_;
};

}  // namespace nk
