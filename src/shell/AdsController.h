// AdsController: the first component that runs. It sits in the boot scene, keeps its object alive
// across every scene load, leaves for the splash screen (build index 1) after 0.3 s, and owns all
// advertising for the run: the banner at the top, one interstitial and one rewarded video from the
// mobile ads SDK, with the video-ads SDK as the fallback source. Others reach it through `instance`.
//
// The SDK raises its events through the main loop's queue, so the three handlers run at frame step 3
// like everything else, and the reward action may touch scene objects and the preference store.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/Describe.h"
#include "platform/sequence/Sequence.h"

namespace nk {
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace nk

namespace noodle {

class AdsController : public nk::Component {
public:
    static nk::RunStatic<nk::Ref<AdsController>> instance;  // the one live controller; never cleared
    // Settings of the build, from the boot scene's data.
    std::string BannerID;
    std::string InterstitalID;
    std::string RewadedId;
    std::string VideoAdsGameId;  // also the placement name of the rewarded fallback
    // The ads it owns; the SDK holds a share while one loads or is on screen, so a replaced one is
    // simply dropped, handlers and all.
    std::shared_ptr<nk::BannerView> bannerView;        // made once at start; never hidden or reloaded
    std::shared_ptr<nk::InterstitialAd> interstitial;  // a new one on every request
    std::shared_ptr<nk::RewardedAd> rewardedAd;        // a new one on every request
    std::function<void()> CallBack;                    // set by the last ShowRewardedAd; never cleared

    void OnEnable() override;
    void Start() override;

    // Shows an interstitial if one can be shown now, otherwise starts loading one.
    void ShowInterstital();
    // Shows a rewarded video if one can be shown now, otherwise starts loading one. `callBack` runs
    // when the viewer has earned the reward; only the last call's action is kept.
    void ShowRewardedAd(std::function<void()> callBack);
    // Whether a rewarded video is loaded and can be shown now.
    bool rewardedReady() const;
    // Starts loading a rewarded video unless one is loaded or on its way.
    void EnsureRewardedLoading();

    void HandleOnAdClosed(nk::InterstitialAd& sender, const nk::AdEventArgs& args);
    void HandleRewardedAdClosed(nk::RewardedAd& sender, const nk::AdEventArgs& args);
    void HandleUserEarnedReward(nk::RewardedAd& sender, const nk::Reward& reward);

    static void describe(nk::Describe<AdsController>& d);

private:
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewarded();
    nk::Sequence NextScene();
};

}  // namespace noodle
