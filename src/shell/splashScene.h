// splashScene: the splash screen and the loading screen, one component in two modes.
//
// Splash mode (`Splash` set; the scene at build index 1): shows for `TimeToLoadNext` seconds, then
// loads `NextSceneName` ("MainMenu" at first).
// Loading mode (the scene "Loading", through which every later scene change passes): fills the bar,
// counts the pass in the preference key "time", asks the ads controller for an interstitial on every
// second pass (0.2 s after showing the `Loadad` notice), and loads `NextSceneName`. A pass takes
// `TimeToLoadNext` seconds of game time, 0.2 s more with an ad; the bar fills over the same time, so
// it is full as the next scene loads. While the interstitial is up the game is paused: the screen's
// waits and the bar hold, and go on when the child closes the ad. The next scene's pictures are made
// from the screen's start, or in a pass with an ad once the ad has closed.
//
// The scene-change hop every leaving controller makes: splashScene::GoTo(world(), "Selection") sets
// `NextSceneName` and loads "Loading" (the steps go through Journey::goOn, which names the scene).
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/Describe.h"
#include "platform/render/ImageFill.h"
#include "platform/render/TextLabel.h"
#include "platform/sequence/Sequence.h"

namespace noodle {

class splashScene : public nk::Component {
public:
    float TimeToLoadNext = 0;
    // Where to go next, for the whole run; starts as "MainMenu". Empty counts as holding no value:
    // the screen then falls back to build index 1 (the splash) rather than asking for a scene that
    // no scene bears.
    static nk::RunStatic<std::string> NextSceneName;
    bool PrefsDeleteAll = false;  // wipe the whole preference store on start
    bool Splash = false;
    nk::Ref<nk::TextLabel> Loadad;  // the "Loading ad..." notice, inactive in the scene data
    nk::Ref<nk::ImageFill> Bar;     // the loading bar's fill

    void Start() override;
    void Update() override;

    // The scene-change hop: where to go, then the loading screen. A scene that is not built yet (not
    // in the build, or no file) leads the loading screen to the pasta choice instead, with a log line.
    static void GoTo(nk::World& world, const std::string& scene);

    static void describe(nk::Describe<splashScene>& d);

private:
    nk::Sequence NextScene();
    nk::Sequence LoadNextScene();
    void AnimHandle();
    bool passBringsAnAd() const;
    void PrepareRequestedScene();
    void LoadRequestedScene();

    int addCount = 0;  // the counter "time" after this pass's increment
    bool adComing_ = false;  // an ad pass until the interstitial is asked for: its card is kept made
    bool nextWaitsForAd_ = false;  // an ad pass until its ad has closed: the next scene is not made yet
};

}  // namespace noodle
