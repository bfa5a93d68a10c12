#include "effects/s1.h"

#include "effects/LeftArrowEffect.h"
#include "effects/niddle.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

void s1::describe(nk::Describe<s1>& d) {
    d.method("StartMenuObjects", &s1::StartMenuObjects);
    d.method("nameefect", &s1::nameefect);
    d.method("btneffect", &s1::btneffect);
    d.method("play", &s1::play);
    d.method("rateus", &s1::rateus);
    d.method("home", &s1::home);
    d.needs({"name", "play", "rateus", "bgsound"});
}

void s1::Awake() {
    world().leaveFullScreen();
    StartMenuObjects();
    if (nk::Object* holder = world().findNeeded("bgsound"))
        if (auto* music = holder->getComponent<nk::AudioSource>(); music && !music->isPlaying()) music->Play();
}

void s1::Start() {
    // Play and home go straight to the balloons and the menu, not through the loading screen: their
    // pictures and words are made while the title shows, so either way draws at once.
    world().prepareScene("Scene7");
    world().prepareScene("MainMenu");
}

void s1::Update() {
    world().setScreenOrientation(nk::ScreenOrientation::LandscapeLeft);
    if (world().input().pressed(nk::Key::PutBack)) home();  // Escape, with nothing to put back
}

void s1::StartMenuObjects() {
    nk::Tween::MoveTo(world().findNeeded("name"), {.x = 2.039622f,
                                                   .y = 1.154681f,
                                                   .time = 1,
                                                   .ease = nk::Ease::easeOutBack,
                                                   .onComplete = "nameefect",
                                                   .onCompleteTarget = &object()});
}

// The drift goes on "name" only now that its slide has landed, as both move the same object.
void s1::nameefect() {
    if (nk::Object* name = world().findNeeded("name")) name->addComponent<LeftArrowEffect>();
    nk::Tween::MoveTo(world().findNeeded("play"),
                      {.x = 0.9414684f, .y = 0.0425787f, .time = 1, .ease = nk::Ease::easeOutBounce});
    // This slide starts 0.1 s after the one of "play" and is just as long, so it lands last, at
    // 1.1 s. That is why btneffect hangs on it: both buttons are in place before either swings.
    nk::Tween::MoveTo(world().findNeeded("rateus"), {.x = 2.335824f,
                                                     .y = -0.8807113f,
                                                     .time = 1,
                                                     .delay = 0.1f,
                                                     .ease = nk::Ease::easeOutBounce,
                                                     .onComplete = "btneffect",
                                                     .onCompleteTarget = &object()});
}

void s1::btneffect() {
    // niddle turns its button by -5 degrees as it starts and swings from there.
    for (const char* button : {"play", "rateus"})
        if (nk::Object* o = world().findNeeded(button)) o->addComponent<niddle>();
}

void s1::play() { world().loadScene("Scene7"); }

void s1::home() { world().loadScene("MainMenu"); }

// The star button opens nothing here, but a tap on it is answered: a swing that settles back.
void s1::rateus() {
    nk::Object* button = world().findNeeded("rateus");
    if (button && nk::Motion::Count(button) == 0)
        nk::Motion::PunchRotation(button, {0, 0, 40}, {.duration = 0.9f, .vibrato = 5});
}

}  // namespace noodle
