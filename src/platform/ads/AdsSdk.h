// AdsSdk: the two ad SDKs, simulated in-process, as one World service: the mobile ads SDK (banner,
// interstitial, rewarded) and the video-ads SDK. They serve house ads that the game draws itself as
// objects that survive scene loads: a banner strip at the top, and full-screen cards.
//
// Loads take `latency` seconds of real time and succeed with the share `fill` (drawn with the world's
// random numbers; a fill of 0 or 1 decides without a draw). Both start from --ads-latency and
// --ads-fill. Every request, load, show, close and reward is a trace event. Ad events reach the game
// through World::post, so their handlers run at frame step 3, on the main loop, never inside another
// call. While a full-screen ad is up, this service takes the frame's input: the game sees none.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/HouseAdLook.h"
#include "platform/core/Vec.h"

namespace nk {

class Ad;
class HouseAdScreen;
class HouseBanner;
class MobileAds;
class VideoAds;
class World;

struct AdsSimulation {
    double latency = 1.0;  // seconds a load takes
    double fill = 1.0;     // share of loads that succeed, 0 to 1
};

class AdsSdk {
public:
    explicit AdsSdk(World& world);
    ~AdsSdk();
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;

    // Called by the World once a frame, at step 3 after the posted work: finishes the loads that are
    // due, runs the full-screen ad on screen (its close control, its countdown) and takes the input
    // while it is up, and keeps the house ads with the camera.
    void update();

    MobileAds& mobileAds() { return *mobileAds_; }
    VideoAds& videoAds() { return *videoAds_; }
    World& world() { return world_; }

    // Applies to loads requested from now on.
    void setSimulation(AdsSimulation simulation) { simulation_ = simulation; }
    const AdsSimulation& simulation() const { return simulation_; }

    // A full-screen ad may open soon (the loading screen's ad pass, a video offered on screen): asked
    // once a frame while it may, the full-screen card's pictures stay made, so it opens at once.
    void expectFullScreen();

    // A full-screen ad is on screen.
    bool showingFullScreen() const { return onScreen_.has_value(); }
    // The full-screen ad on screen is a video still counting down to its reward.
    bool countingDown() const;

    // For the ad types. An ad that is loading or on screen ignores a new load.
    void requestLoad(std::shared_ptr<Ad> ad, nlohmann::json traceExtra = nlohmann::json::object());
    // False (with a trace event) when the ad is not loaded or another full-screen ad is up.
    bool showFullScreen(std::shared_ptr<Ad> ad, HouseAdLook look, nlohmann::json traceExtra = nlohmann::json::object());
    // One strip for the run: a later banner finds it already there.
    void showBanner(const Ad& banner, const std::string& text);

private:
    struct PendingLoad {
        std::shared_ptr<Ad> ad;
        double readyAt;
    };
    struct OnScreen {
        std::shared_ptr<Ad> ad;
        std::unique_ptr<HouseAdScreen> screen;
        double shownAt;
        nlohmann::json trace;
        bool closePressed = false;  // the press under way began on the close control
    };

    double now() const;
    bool drawFill();
    void finishLoads();
    // The full-screen ad's frame; `at` is the pointer in world units.
    void runScreen(Vec3 eye, Vec3 at);
    void close();

    World& world_;
    AdsSimulation simulation_;
    std::unique_ptr<MobileAds> mobileAds_;
    std::unique_ptr<VideoAds> videoAds_;
    std::vector<PendingLoad> loads_;
    std::optional<OnScreen> onScreen_;
    std::unique_ptr<HouseBanner> banner_;
    bool fullScreenLoaded_ = false;  // since the first interstitial or rewarded ad loaded
};

}  // namespace nk
