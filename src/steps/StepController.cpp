/*
 * Carries the moves and navigation that cooking steps share. A pour runs as one coroutine: its
 * tweens and motions are started without being awaited, so the waits alone decide when the next
 * stage begins. Readying the stove shows its glow, opens its button and starts the pulse; lighting
 * it undoes all three.
 */
#include "steps/StepController.h"

#include "effects/jellyeffect.h"
#include "interaction/HintHand.h"
#include "interaction/SceneObjects.h"
#include "interaction/TouchButton.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/tween/TweenEngine.h"
#include "shell/Journey.h"
#include "shell/splashScene.h"
#include "steps/StepMoves.h"

namespace noodle {

using namespace step;

void StepController::next() { Journey::goOn(world()); }

void StepController::home() { splashScene::GoTo(world(), Journey::of(world()).start()); }

// The Pour comes by value because the coroutine's frame must keep it across the waits. With the
// defaults the coins come after 1 + 3.2 + 1 + 0.5 = 5.7 s, while the 1 s hop home is still under
// way. `then` must be set: calling an empty std::function throws.
nk::Sequence StepController::pourWorking(Pour pour) {
    nk::Object* item = pour.item;
    rotateTo(item, pour.tilt);
    co_await nk::Wait(1);

    pourOf(item)->Play();
    if (pour.fills) nk::Tween::ScaleTo(pour.fills, {.x = 1, .y = 1, .time = 3, .ease = nk::Ease::spring});
    co_await nk::Wait(pour.pouring);

    pourOf(item)->Stop();
    rotateTo(item, 0);
    co_await nk::Wait(1);

    if (pour.hop > 0)
        nk::Motion::LocalJump(item, pour.home, {.jumpPower = pour.hop, .numJumps = 1, .duration = 1});
    else
        nk::Motion::LocalMove(item, pour.home, {.duration = 1});
    co_await nk::Wait(pour.settle);

    if (pour.coins > 0) addScore(pour.coins);
    pour.then();
}

void StepController::overPan(nk::Object* hand, nk::Object* item, nk::Vec2 at, int sortingOrder) {
    item->setLocalPosition({at.x, at.y, 0});
    showHint(hand, false);
    showSprite(world(), "ind2", false);  // the held item's pick-up showed it; no release hides it
    rendererOf(item)->sortingOrder = sortingOrder;
}

void StepController::readyStove(nk::Object* stoveButton) {
    showSprite(world(), "ind3", true);
    stoveButton->getComponent<TouchButton>()->setEnabled(true);
    stoveButton->addComponent<jellyeffect>();
}

void StepController::lightStove(nk::Object* stoveButton, nk::Sprite lit, nk::Object* fire) {
    showSprite(world(), "ind3", false);
    stoveButton->getComponent<TouchButton>()->setEnabled(false);
    nk::Tween::Stop(stoveButton);  // the pulse ends where it stands
    rendererOf(stoveButton)->sprite = lit;
    animate(fire, true);
}

}  // namespace noodle
