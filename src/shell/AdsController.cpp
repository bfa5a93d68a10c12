#include "shell/AdsController.h"

#include <charconv>
#include <cmath>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/VideoAds.h"
#include "platform/core/World.h"

namespace noodle {

nk::RunStatic<nk::Ref<AdsController>> AdsController::instance;

namespace {

// A general decimal number: the shortest digits that read back the same, no trailing zeros (10 is
// "10", 2.5 is "2.5"), in plain notation from 0.0001 up to 10^15 and in scientific notation outside
// that, as general formatting does (0.00001 is "1e-05").
std::string generalNumber(double value) {
    char text[64];
    const double size = std::abs(value);
    const auto format = value == 0 || (size >= 1e-4 && size < 1e15) ? std::chars_format::fixed : std::chars_format::scientific;
    const auto result = std::to_chars(text, text + sizeof text, value, format);
    return std::string(text, result.ptr);
}

}  // namespace

void AdsController::describe(nk::Describe<AdsController>& d) {
    d.field("BannerID", &AdsController::BannerID);
    d.field("InterstitalID", &AdsController::InterstitalID);
    d.field("RewadedId", &AdsController::RewadedId);
    d.field("VideoAdsGameId", &AdsController::VideoAdsGameId);
}

void AdsController::OnEnable() {
    if (instance.get() == this) return;  // the one controller, enabled again: it stays as it is
    // A boot scene loaded again brings a second controller: it goes, so there is never a second banner.
    if (instance) {
        world().destroy(this);
        return;
    }
    world().dontDestroyOnLoad(&object());
    instance = this;
    world().prepareScene(1);  // the splash's art, while the boot frame shows
    StartSequence(NextScene());
}

nk::Sequence AdsController::NextScene() {
    co_await nk::Wait(0.3);
    world().loadScene(1);
}

void AdsController::Start() {
    nk::MobileAds& mobileAds = world().ads().mobileAds();
    mobileAds.initialize([] {});
    mobileAds.setRequestConfiguration({.tagForChildDirectedTreatment = true});
    RequestBanner();
    RequestInterstitial();
    RequestRewarded();
    world().ads().videoAds().initialize(VideoAdsGameId);
}

void AdsController::RequestBanner() {
    bannerView = std::make_shared<nk::BannerView>(world().ads().mobileAds(), BannerID, nk::AdSize::SmartBanner,
                                                  nk::AdPosition::Top);
    bannerView->loadAd(nk::AdRequest{});
}

void AdsController::RequestInterstitial() {
    interstitial = std::make_shared<nk::InterstitialAd>(world().ads().mobileAds(), InterstitalID);
    interstitial->onAdClosed.add([self = nk::Ref<AdsController>(this)](nk::InterstitialAd& sender, const nk::AdEventArgs& args) {
        if (self) self->HandleOnAdClosed(sender, args);
    });
    interstitial->loadAd(nk::AdRequest{});
}

void AdsController::RequestRewarded() {
    rewardedAd = std::make_shared<nk::RewardedAd>(world().ads().mobileAds(), RewadedId);
    const nk::Ref<AdsController> self(this);
    rewardedAd->onAdClosed.add([self](nk::RewardedAd& sender, const nk::AdEventArgs& args) {
        if (self) self->HandleRewardedAdClosed(sender, args);
    });
    rewardedAd->onUserEarnedReward.add([self](nk::RewardedAd& sender, const nk::Reward& reward) {
        if (self) self->HandleUserEarnedReward(sender, reward);
    });
    rewardedAd->loadAd(nk::AdRequest{});
}

bool AdsController::rewardedReady() const { return rewardedAd && rewardedAd->isLoaded(); }

void AdsController::EnsureRewardedLoading() {
    using State = nk::Ad::State;
    const State state = rewardedAd ? rewardedAd->state() : State::Failed;
    if (state != State::Loading && state != State::Loaded && state != State::Showing) RequestRewarded();
}

void AdsController::ShowInterstital() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        return;
    }
    nk::VideoAds& videoAds = world().ads().videoAds();
    if (videoAds.isReady()) {
        videoAds.show();
        return;
    }
    RequestInterstitial();
}

void AdsController::ShowRewardedAd(std::function<void()> callBack) {
    CallBack = std::move(callBack);
    if (rewardedAd && rewardedAd->isLoaded()) {
        rewardedAd->show();
        return;
    }
    // The video-ads SDK reports no result, so its video never runs CallBack.
    nk::VideoAds& videoAds = world().ads().videoAds();
    if (videoAds.isReady(VideoAdsGameId)) {
        videoAds.show(VideoAdsGameId);
        return;
    }
    RequestRewarded();
}

void AdsController::HandleOnAdClosed(nk::InterstitialAd&, const nk::AdEventArgs&) {
    world().log("HandleAdClosed event received");
    RequestInterstitial();
}

void AdsController::HandleRewardedAdClosed(nk::RewardedAd&, const nk::AdEventArgs&) {
    world().log("HandleRewardedAdClosed event received");
    RequestRewarded();
}

void AdsController::HandleUserEarnedReward(nk::RewardedAd&, const nk::Reward& reward) {
    world().log("HandleRewardedAdRewarded event received for " + generalNumber(reward.amount) + " " + reward.type);
    if (!CallBack) return;
    // Runs a copy: an action that asks for another rewarded video replaces CallBack while it runs.
    const std::function<void()> action = CallBack;
    action();
}

}  // namespace noodle
