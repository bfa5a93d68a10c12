#include "shell/splashScene.h"

#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/prefs/PrefStore.h"
#include "shell/AdsController.h"

namespace noodle {

std::string splashScene::NextSceneName = "MainMenu";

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
    if (NextSceneName.empty()) world().prepareScene(1);
    else world().prepareScene(NextSceneName);
    world().prepareScene("Loading");
    if (PrefsDeleteAll) {
        world().log("PrefsDeleteAll: deleting every saved preference");
        world().prefs().deleteAll();
    }
    if (Splash) {
        StartSequence(NextScene());
    } else {
        // Children expect a bar that moves while they wait.
        AnimHandle();
        StartSequence(LoadNextScene());
    }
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
    prefs.save();
    if (prefs.getInt("time", 0) > 1) {
        Loadad->object().setActive(true);
        co_await nk::Wait(0.2);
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

void splashScene::AnimHandle() { nk::Motion::Fill(Bar.get(), 1, {.duration = 4}); }

void splashScene::LoadRequestedScene() {
    if (!NextSceneName.empty()) world().loadScene(NextSceneName);
    else world().loadScene(1);
}

}  // namespace noodle
