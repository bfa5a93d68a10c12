// s1: the title screen of the balloon game. When its scene opens the title ("name") slides into
// place with an overshoot and starts drifting sideways; then "play" and "rateus" bounce in and start
// swinging like needles. It makes sure the music ("bgsound") plays, without restarting it, asks to
// leave full screen (granted only where a grown-up allowed it, see World::leaveFullScreen) and holds
// the picture in landscape (a desktop window cannot turn: there that does nothing). Play goes
// straight to "Scene7", the balloon game, without the loading screen, and home (top left), or
// Escape, back to the main menu, also without it: both are prepared while the title shows. The rate
// button (the orange star) opens nothing; a tap swings it, so it answers.
#pragma once
#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace noodle {

class s1 : public nk::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    void StartMenuObjects();

    static void describe(nk::Describe<s1>& d);

private:
    void nameefect();
    void btneffect();
    void play();
    void rateus();
    void home();
};

}  // namespace noodle
