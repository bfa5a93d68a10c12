// StepController: what every cooking step's controller is besides its own sequences. It carries the
// step-complete presentation (`endscene`, `NextEffect`, `OnClickNext`), "next" on along the journey
// and "home" back to its start, and the moves several steps share: a pour (tip the item, let its
// particles run while a layer grows, tip back, go home, coins), the item brought over a pan, and the
// stove readied and lit. A controller hands its own presentation to the constructor and registers
// these with `StepController::describe(d)` in its own describe():
//
//     MixingScene::describe(d) { d.field("Items", &MixingScene::Items); ...; StepController::describe(d); }
//     TopingScene() : StepController({.form = StepComplete::step, .nextY = -2.29f, .voice = true}) {}
#pragma once
#include <functional>

#include "interaction/StepComplete.h"
#include "interaction/StepObjects.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"
#include "platform/sequence/Sequence.h"

namespace noodle {

class StepController : public nk::Component {
public:
    void endscene() { presentation_.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }
    void next();  // the journey's next scene
    void home();  // the journey's start, the pasta choice

    // The by-name entries above and the scene objects every step finds by name.
    template <class T>
    static void describe(nk::Describe<T>& d) {
        StepComplete::describe(d);
        d.method("next", &T::next);
        d.method("home", &T::home);
        d.needs(stepObjects());
    }

protected:
    explicit StepController(StepComplete presentation = {.form = StepComplete::step}) : presentation_(presentation) {}

    struct Pour {
        nk::Object* item = nullptr;    // its first child's particles are the pour
        float tilt = 0;                // degrees about the depth axis, over 1 s
        nk::Object* fills = nullptr;   // grows to full size (3 s, spring) while it pours
        double pouring = 3.2;          // seconds the particles run
        nk::Vec3 home{};               // local place it goes back to, over 1 s
        float hop = 2;                 // the height of its hop home; 0: it slides home
        double settle = 0.5;           // seconds from leaving for home to the coins
        int coins = 2;
        std::function<void()> then{};  // the next turn
    };
    // The whole pour as its item's sequence; the item is already where it pours.
    nk::Sequence pourWorking(Pour pour);

    // An item taken by a pan is put over it at once: the hand and the pan's glow go, it draws in front.
    void overPan(nk::Object* hand, nk::Object* item, nk::Vec2 at, int sortingOrder);
    // The stove button readied (its glow "ind3", its touch button and a pulse)...
    void readyStove(nk::Object* stoveButton);
    // ...and the stove lit (button off, its lit look, the fire's animation).
    void lightStove(nk::Object* stoveButton, nk::Sprite lit, nk::Object* fire);

private:
    StepComplete presentation_;
};

}  // namespace noodle
