// BannerView: the mobile ads SDK's banner. Once loaded it shows itself as the house banner strip at
// the top of the screen and stays there for the whole run.
#pragma once
#include <string>

#include "platform/ads/Ad.h"
#include "platform/ads/AdRequest.h"

namespace nk {

class MobileAds;

// A smart banner is as wide as the screen's design area.
enum class AdSize { SmartBanner };
enum class AdPosition { Top };

class BannerView : public Ad {
public:
    BannerView(MobileAds& mobileAds, std::string adUnitId, AdSize size, AdPosition position);

    void loadAd(const AdRequest& request);

    nlohmann::json traceFields() const override;

private:
    void loadFinished() override;

    MobileAds& mobileAds_;
    AdSize size_;
    AdPosition position_;
};

}  // namespace nk
