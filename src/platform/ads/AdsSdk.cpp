/*
 * Moves ads through their states. requestLoad queues an ad with the time it is due, update
 * finishes due loads each frame, and showFullScreen puts a loaded ad on screen, where runScreen
 * watches it until close. The ad's state guards the order: only a loaded ad can be shown full
 * screen. State and trace event are settled before the ad is told, so its callbacks see the
 * finished change.
 */
#include "platform/ads/AdsSdk.h"

#include <algorithm>

#include "platform/ads/Ad.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/HouseBanner.h"
#include "platform/render/AssetRegistry.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/VideoAds.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace nk {

namespace {

// Clock values are sums of float steps: a load due at 1 s must not slip a frame on rounding.
constexpr double kSlack = 1e-6;

// Where the camera looks and how much it shows; a scene without a camera is seen from the origin.
struct View {
    Vec3 eye;
    Vec2 halfExtents;
    const Camera* camera = nullptr;
    Vec2 screen;

    explicit View(const World& world) : camera(world.mainCamera()), screen(world.screenSize()) {
        const float ppu = Camera::pixelsPerUnit(screen);
        halfExtents = camera ? camera->halfExtents() : Vec2{screen.x / ppu / 2, screen.y / ppu / 2};
        if (camera) eye = camera->object().position();
    }
    Vec3 toWorld(Vec2 p) const {
        if (camera) return camera->screenToWorldPoint(p);
        const float ppu = Camera::pixelsPerUnit(screen);
        // Screen y grows downwards and world y upwards, hence the minus. The middle of the screen
        // is the origin, and a point ppu pixels right of it and below it becomes (1, -1).
        return {(p.x - screen.x / 2) / ppu, -(p.y - screen.y / 2) / ppu, 0};
    }
};

nlohmann::json merged(nlohmann::json fields, const nlohmann::json& extra) {
    for (auto& [key, value] : extra.items()) fields[key] = value;
    return fields;
}

}  // namespace

AdsSdk::AdsSdk(World& world)
    : world_(world),
      simulation_{world.config().adsLatency, world.config().adsFill},
      mobileAds_(std::make_unique<MobileAds>(*this)),
      videoAds_(std::make_unique<VideoAds>(*this)) {}

// Defined here because the header only forward-declares the classes behind the unique_ptr members,
// and deleting them needs their full definitions.
AdsSdk::~AdsSdk() = default;

double AdsSdk::now() const { return world_.time().realtimeSinceStartup; }

bool AdsSdk::countingDown() const { return onScreen_ && onScreen_->screen->countingDown(); }

bool AdsSdk::drawFill() {
    if (simulation_.fill >= 1) return true;
    if (simulation_.fill <= 0) return false;
    // With a fill of 0.25, a draw of 0.2 loads the ad and one of 0.3 fails it.
    return world_.random().range(0.0f, 1.0f) < float(simulation_.fill);
}

void AdsSdk::requestLoad(std::shared_ptr<Ad> ad, nlohmann::json traceExtra) {
    if (ad->state_ == Ad::State::Loading || ad->state_ == Ad::State::Showing) return;
    ad->state_ = Ad::State::Loading;
    world_.traceEvent("ad_requested", merged(ad->traceFields(), traceExtra));
    loads_.push_back({std::move(ad), now() + simulation_.latency});
}

bool AdsSdk::showFullScreen(std::shared_ptr<Ad> ad, HouseAdLook look, nlohmann::json traceExtra) {
    nlohmann::json fields = merged(ad->traceFields(), traceExtra);
    const char* refusal = ad->state_ != Ad::State::Loaded ? "not loaded"
                          : onScreen_                      ? "another ad is on screen"
                                                           : nullptr;
    // A refusal leaves the state alone, so a loaded ad turned away by another one on screen can
    // still be shown later.
    if (refusal) {
        fields["reason"] = refusal;
        world_.traceEvent("ad_show_failed", fields);
        return false;
    }
    ad->state_ = Ad::State::Showing;
    world_.traceEvent("ad_shown", fields);
    onScreen_ = OnScreen{std::move(ad), std::make_unique<HouseAdScreen>(world_, std::move(look)), now(), fields};
    onScreen_->screen->follow(View(world_).eye);
    return true;
}

void AdsSdk::showBanner(const Ad& banner, const std::string& text) {
    if (banner_) return;
    world_.traceEvent("ad_shown", banner.traceFields());
    banner_ = std::make_unique<HouseBanner>(world_, text);
    const View view(world_);
    banner_->follow(view.eye, view.halfExtents.y);
}

void AdsSdk::update() {
    finishLoads();
    if (!banner_) world_.prepareSprite(world_.sprites().idOf("ad_banner"));  // shown the moment one loads
    const View view(world_);
    if (banner_) banner_->follow(view.eye, view.halfExtents.y);
    if (onScreen_) runScreen(view.eye, view.toWorld(world_.input().pointer.position));
}

void AdsSdk::expectFullScreen() {
    if (fullScreenLoaded_)
        for (const char* picture : {"bg_splash", "ad_card", "btn_close"}) world_.prepareSprite(world_.sprites().idOf(picture));
}

void AdsSdk::finishLoads() {
    const double t = now();
    std::vector<PendingLoad> due;
    // Splits off the due loads, keeping the order of the requests. They leave loads_ before any ad
    // is told, because a callback that requests a new load would grow the vector while it is being
    // walked.
    auto notDue = std::stable_partition(loads_.begin(), loads_.end(),
                                        [t](const PendingLoad& l) { return t + kSlack < l.readyAt; });
    std::move(notDue, loads_.end(), std::back_inserter(due));
    loads_.erase(notDue, loads_.end());
    for (auto& load : due) {
        const bool filled = drawFill();
        load.ad->state_ = filled ? Ad::State::Loaded : Ad::State::Failed;
        world_.traceEvent(filled ? "ad_loaded" : "ad_load_failed", load.ad->traceFields());
        if (filled && load.ad->format() != "banner") fullScreenLoaded_ = true;
        load.ad->loadFinished();
    }
}

void AdsSdk::runScreen(Vec3 eye, Vec3 at) {
    OnScreen& shown = *onScreen_;
    if (shown.screen->tick(now() - shown.shownAt)) shown.ad->countdownFinished();
    shown.screen->follow(eye);

    // The close control takes a press that begins and ends on it; nothing else on screen reacts.
    Input& input = world_.input();
    // Set on the press and kept until the release, so a press that began elsewhere and slides onto
    // the control does not close the ad. Testing the press first lets a tap that goes down and up
    // within one frame close it too.
    if (input.pointer.down) shown.closePressed = shown.screen->closeControlContains(at);
    const bool closing = input.pointer.up && shown.closePressed && shown.screen->closeControlContains(at);
    if (input.pointer.up) shown.closePressed = false;

    // Replaces the frame's input with one that keeps only the pointer position and two settings,
    // so presses and touches are gone for whoever reads it next. It must come after the close
    // control has read them.
    Input blank;
    blank.pointer.position = input.pointer.position;
    blank.multiTouchEnabled = input.multiTouchEnabled;
    blank.cursorVisible = input.cursorVisible;
    input = blank;

    // Must stay last: close empties onScreen_, and shown refers into it.
    if (closing) close();
}

void AdsSdk::close() {
    // Taken out of onScreen_ before the ad is told, so its callback finds the screen free and may
    // show another ad. The local keeps the ad alive until the callback returns.
    OnScreen shown = std::move(*onScreen_);
    onScreen_.reset();
    shown.ad->state_ = Ad::State::Closed;
    world_.traceEvent("ad_closed", shown.trace);
    shown.ad->closed();
}

}  // namespace nk
