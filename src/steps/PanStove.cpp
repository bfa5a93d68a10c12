/*
 * Takes the pan steps through their shared stages: an item is placed over the pan, the stove
 * button is readied, and later the stove is lit. readyStove must come before lightStove, which
 * takes back the glow, the enabled button and the pulse.
 */
#include "steps/PanStove.h"

#include "effects/jellyeffect.h"
#include "interaction/HintHand.h"
#include "interaction/SceneObjects.h"
#include "interaction/TouchButton.h"
#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"
#include "steps/StepMoves.h"

namespace noodle::pan {

void overPan(nk::World& world, nk::Object* hand, nk::Object* item, nk::Vec2 at, int sortingOrder) {
    item->setLocalPosition({at.x, at.y, 0});
    showHint(hand, false);
    showSprite(world, "ind2", false);  // the held item's pick-up showed it; no release hides it
    step::rendererOf(item)->sortingOrder = sortingOrder;
}

void readyStove(nk::World& world, nk::Object* stoveButton) {
    showSprite(world, "ind3", true);
    // The button object must already carry a TouchButton, whereas the pulse is added here.
    stoveButton->getComponent<TouchButton>()->setEnabled(true);
    stoveButton->addComponent<jellyeffect>();
}

void lightStove(nk::World& world, nk::Object* stoveButton, nk::Sprite lit, nk::Object* fire) {
    showSprite(world, "ind3", false);
    stoveButton->getComponent<TouchButton>()->setEnabled(false);
    nk::Tween::Stop(stoveButton);  // the pulse ends where it stands
    step::rendererOf(stoveButton)->sprite = lit;
    step::animate(fire, true);
}

}  // namespace noodle::pan
