#include "shell/splashScene.h"

#include "platform/ads/AdsSdk.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scenes/SceneLoader.h"
#include "shell/AdsController.h"

namespace noodle {

nk::RunStatic<std::string> splashScene::NextSceneName{"MainMenu"};

namespace {
// A pass with an ad shows the notice this long before it asks for the interstitial.
constexpr float kAdNoticeSeconds = 0.2f;
}  // namespace

void splashScene::describe(nk::Describe<splashScene>& d) {
    d.field("TimeToLoadNext", &splashScene::TimeToLoadNext);
    d.field("PrefsDeleteAll", &splashScene::PrefsDeleteAll);
    d.field("Splash", &splashScene::Splash);
    d.field("Loadad", &splashScene::Loadad);
    d.field("Bar", &splashScene::Bar);
}

void splashScene::Start() {
    // Every later change passes through the loading screen: its pictures, and those of the scene
    // this screen leads to, are made while this one shows, so neither change stutters.
    world().prepareScene("Loading");
    if (PrefsDeleteAll) {
        world().log("PrefsDeleteAll: deleting every saved preference");
        world().prefs().deleteAll();
    }
    if (Splash) {
        PrepareRequestedScene();
        StartSequence(NextScene());
    } else {
        // Children expect a bar that moves while they wait, and that is full when the wait ends.
        AnimHandle();
        adComing_ = passBringsAnAd();
        // A pass with an ad makes the next scene's pictures once the ad has closed, so the ad's card
        // and the whole next scene are never held together.
        nextWaitsForAd_ = adComing_;
        if (!nextWaitsForAd_) PrepareRequestedScene();
        StartSequence(LoadNextScene());
    }
}

void splashScene::PrepareRequestedScene() {
    if (NextSceneName.empty()) world().prepareScene(1);
    else world().prepareScene(NextSceneName);
}

nk::Sequence splashScene::NextScene() {
    co_await nk::Wait(TimeToLoadNext);
    LoadRequestedScene();
}

nk::Sequence splashScene::LoadNextScene() {
    co_await nk::Wait(TimeToLoadNext * 0.5);
    nk::PrefStore& prefs = world().prefs();
    addCount = prefs.getInt("time", 0) + 1;
    prefs.setInt("time", addCount);
    prefs.saveInBackground();  // the loading screen must not wait for the disk
    if (prefs.getInt("time", 0) > 1) {
        Loadad->object().setActive(true);
        co_await nk::Wait(kAdNoticeSeconds);
        adComing_ = false;
        // The boot scene always makes the controller first; a designer starting here has none.
        if (AdsController* ads = AdsController::instance.get()) ads->ShowInterstital();
        else world().log("splashScene: no AdsController, so no interstitial on this pass");
        prefs.setInt("time", 0);
        co_await nk::Wait(TimeToLoadNext * 0.5);
    } else {
        co_await nk::Wait(TimeToLoadNext * 0.5);
    }
    LoadRequestedScene();
}

void splashScene::GoTo(nk::World& world, const std::string& scene) {
    NextSceneName = scene;
    world.loadScene("Loading");
}

// The fill lasts as long as the pass: the counter the pass will count decides whether it brings an
// ad, and so the notice's wait.
void splashScene::AnimHandle() {
    nk::Motion::Fill(Bar.get(), 1, {.duration = TimeToLoadNext + (passBringsAnAd() ? kAdNoticeSeconds : 0)});
}

// Asked before the pass counts itself.
bool splashScene::passBringsAnAd() const { return world().prefs().getInt("time", 0) + 1 > 1; }

void splashScene::Update() {
    if (adComing_) world().ads().expectFullScreen();
    // Asked for and gone (or none came up): the pass's last wait is long enough to make the pictures.
    if (nextWaitsForAd_ && !adComing_ && !world().ads().showingFullScreen()) {
        nextWaitsForAd_ = false;
        PrepareRequestedScene();
    }
}

void splashScene::LoadRequestedScene() {
    if (NextSceneName.empty()) {
        world().loadScene(1);
    } else if (!world().scenes().available(NextSceneName)) {
        // Until every step is built, "next" after the last finished one leads back to the pasta choice.
        world().log(nk::LogLevel::Info, "Loading: scene '" + NextSceneName + "' is not built yet; going to 'Selection'");
        world().loadScene("Selection");
    } else {
        world().loadScene(NextSceneName);
    }
}

}  // namespace noodle
