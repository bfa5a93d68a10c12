/*
 * Runs the boiling step as a chain of timed sequences in which each link unlocks the next. Awake
 * dresses the raw pieces and starts the arrival, which readies the water; water, bowl and salt
 * then hand on in turn, the stove button unlocks the spoon, and the spoon's sequence closes the
 * step. No variable holds the progress: it lies in which item has been made ready. Several waits
 * are shorter than the moves they follow, so changing a duration also changes what overlaps. The
 * sink's tap stands outside this chain.
 */
#include "steps/FryScene.h"

#include <string>

#include "economy/ScoreHandling.h"
#include "interaction/ReadyItem.h"
#include "interaction/SceneObjects.h"
#include "interaction/TouchButton.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "shell/SelectionScene.h"
#include "steps/StepMoves.h"

namespace noodle {

using namespace step;

nk::RunStatic<nk::Ref<FryScene>> FryScene::instance;

namespace {

// Where the items stand beside the pan: they arrive there and each sequence brings its item back.
constexpr nk::Vec3 kBowlHome{5.218f, -1.353f, 0};
constexpr nk::Vec3 kWaterHome{-1.753f, -0.67f, 0};
constexpr nk::Vec3 kSaltHome{3.904f, -0.354f, 0};
constexpr nk::Vec3 kSpoonHome{5.379f, -0.42f, 0};

constexpr int kOverPanOrder = 7;
constexpr int kStirringOrder = 9;
// Also above kStirringOrder (9), so the water is sorted over the spoon while it still stirs.
constexpr int kWaterOverCookedPasta = 10;  // the cooked pieces look under water
constexpr float kWaterOverPastaAlpha = 0.3f;
constexpr int kWater = 1;                  // entry of SousPanItems
constexpr int kBowlCoins = 2;
constexpr int kSaltCoins = 2;
constexpr int kSpoonCoins = 15;
constexpr int kPastaShapes = 6;

// The spoon stirs between these two points, local to its parent.
constexpr float kStirLeft = 1.27f;
constexpr float kStirRight = 2.78f;
constexpr float kStirY = 0.21f;

// The time is fixed, not the speed: the full way of 1.51 takes 3 s, and a shorter rest of the way
// also takes 3 s, so the spoon then moves more slowly.
void stirTo(nk::Object* spoon, float x) {
    nk::Tween::MoveTo(spoon, {.x = x, .y = kStirY, .time = 3, .ease = nk::Ease::linear, .local = true});
}

void slideTo(nk::Object* o, nk::Vec3 place) { nk::Motion::LocalMove(o, place, {.duration = 1}); }
}  // namespace

void FryScene::describe(nk::Describe<FryScene>& d) {
    d.field("BowlItems", &FryScene::BowlItems);
    d.field("SousPanItems", &FryScene::SousPanItems);
    d.field("SousPanPos", &FryScene::SousPanPos);
    // Sizes are compared with the unused entry 0 included: 5 BowlItems are pieces 1 to 4, and
    // BowlWorking reads markers up to index 4, which takes 5 SousPanPos entries.
    d.check([](const FryScene& s) {  // piece i lands on marker i
        return s.SousPanPos.size() >= s.BowlItems.size()
                   ? std::string()
                   : "has " + std::to_string(s.SousPanPos.size()) + " entries; it needs one for each of the " +
                         std::to_string(s.BowlItems.size()) + " entries of BowlItems";
    });
    d.choiceField("PastaUnbaked", &FryScene::PastaUnbaked, kPastaShapes, SelectionScene::SelectedPastaType);
    d.choiceField("Pastabaked", &FryScene::Pastabaked, kPastaShapes, SelectionScene::SelectedPastaType);
    d.field("tapon", &FryScene::tapon);
    d.field("tapoff", &FryScene::tapoff);
    d.field("StoveOn", &FryScene::StoveOn);
    d.field("StoveOff", &FryScene::StoveOff);
    d.field("DefaultSpoon", &FryScene::DefaultSpoon);
    d.field("StoveBtn", &FryScene::StoveBtn);
    d.field("TapAnim", &FryScene::TapAnim);
    d.field("SinkAnim", &FryScene::SinkAnim);
    d.field("FireAnim", &FryScene::FireAnim);
    d.field("SausPan", &FryScene::SausPan);
    d.field("WaterObj", &FryScene::WaterObj);
    d.field("BowlObj", &FryScene::BowlObj);
    d.field("SaltObj", &FryScene::SaltObj);
    d.field("SpoonObj", &FryScene::SpoonObj);
    d.field("ind1", &FryScene::ind1);
    d.method("ItemComeingEffect", &FryScene::ItemComeingEffect);
    d.method("WaterWorking", &FryScene::WaterWorking);
    d.method("BowlWorking", &FryScene::BowlWorking);
    d.method("SaltWorking", &FryScene::SaltWorking);
    d.method("SpoonWorking", &FryScene::SpoonWorking);
    d.method("onclickBtn", &FryScene::onclickBtn);
    d.method("SinkHandling", &FryScene::SinkHandling);
    StepController::describe(d);
    d.needs({"ind1", "ind2", "ind3", "tap-off"});
}

void FryScene::Awake() {
    instance = this;
    AssignSprites();
}

// Besides dressing the pieces, this starts the arrival. The shape is read here for the raw picture
// and again in SpoonWorking for the cooked one, so it must not change during the step.
void FryScene::AssignSprites() {
    const nk::Sprite raw = PastaUnbaked.at(SelectionScene::SelectedPastaType);
    for (size_t i = 1; i < BowlItems.size(); ++i) rendererOf(BowlItems[i].get())->sprite = raw;
    StartSequence(ItemComeingEffect());
}

// The items set off 0.5 s apart: bowl at 0, water at 0.5, salt at 1 and spoon at 1.5 s. The water
// is readied at 2 s, once all four have been sent on their way.
nk::Sequence FryScene::ItemComeingEffect() {
    nk::Tween::MoveTo(BowlObj.get(), {.x = kBowlHome.x, .y = kBowlHome.y, .time = 1, .ease = nk::Ease::easeOutBounce});
    co_await nk::Wait(0.5);
    hopTo(WaterObj.get(), kWaterHome);
    co_await nk::Wait(0.5);
    hopTo(SaltObj.get(), kSaltHome);
    co_await nk::Wait(0.5);
    hopTo(SpoonObj.get(), kSpoonHome);
    co_await nk::Wait(0.5);
    AddDgWater();
}

// Callers, in order: the end of the arrival, the water's `then`, the end of BowlWorking, and
// onclickBtn. All four pass the same ind1, so calling one early would take it away from the item
// whose turn it is.
void FryScene::AddDgWater() { makeReady(ind1.get(), WaterObj.get()); }
void FryScene::AddDgBowl() { makeReady(ind1.get(), BowlObj.get(), nk::Vec2{5.93f, 0.3f}); }
void FryScene::AddDgSalt() { makeReady(ind1.get(), SaltObj.get(), nk::Vec2{4.64f, 1.31f}); }
void FryScene::AddDgSpoon() { makeReady(ind1.get(), SpoonObj.get(), nk::Vec2{5.98f, 0.7f}); }

// Not a coroutine itself: overPan runs during the call, and the caller gets the sequence that
// pourWorking returns. The `then` lambda captures this, so the scene must outlive that sequence.
nk::Sequence FryScene::WaterWorking() {
    overPan(ind1.get(), WaterObj.get(), {-0.67f, 0.9f}, kOverPanOrder);
    return pourWorking({.item = WaterObj.get(),
                        .tilt = -60,
                        .fills = SousPanItems.at(kWater).get(),
                        .home = kWaterHome,
                        .hop = 0,
                        .coins = 0,  // no coins for the water
                        .then = [this] { AddDgBowl(); }});
}

// Takes 3.5 s: 1 s to tilt, 1 s for the pieces to slide, 1 s to tilt back, then 0.5 s of the
// bowl's 1 s way home. The salt is therefore readied while the bowl is still moving.
nk::Sequence FryScene::BowlWorking() {
    nk::Object* bowl = BowlObj.get();
    overPan(ind1.get(), bowl, {3.14f, 1.12f}, kOverPanOrder);
    rotateTo(bowl, 40);
    co_await nk::Wait(1);

    for (size_t i = 1; i < BowlItems.size(); ++i) {
        nk::Object* piece = BowlItems[i].get();
        // The new parent comes first because slideTo works in the parent's space. The marker's
        // local position is used unchanged, so it has to be measured from the pan too.
        piece->setParent(SausPan.get());
        slideTo(piece, SousPanPos.at(i)->localPosition());
        rotateTo(piece, 0);
    }
    co_await nk::Wait(1);

    rotateTo(bowl, 0);
    co_await nk::Wait(1);

    slideTo(bowl, kBowlHome);
    co_await nk::Wait(0.5);

    addScore(kBowlCoins);
    AddDgSalt();
}

// Built like WaterWorking, but with no object to fill, and its `then` leads to the stove button
// instead of to another item.
nk::Sequence FryScene::SaltWorking() {
    overPan(ind1.get(), SaltObj.get(), {2.82f, 1.23f}, kOverPanOrder);
    return pourWorking({.item = SaltObj.get(),
                        .tilt = 120,
                        .pouring = 2,
                        .home = kSaltHome,
                        .hop = 0,
                        .coins = kSaltCoins,
                        .then = [this] { StoveActive(); }});
}

void FryScene::StoveActive() { readyStove(StoveBtn.get()); }

// The spoon is readied here and nowhere else, so stirring has to wait until the button has been
// tapped.
void FryScene::onclickBtn() {
    lightStove(StoveBtn.get(), StoveOn, FireAnim.get());
    AddDgSpoon();
}

nk::Sequence FryScene::SpoonWorking() {
    nk::Object* spoon = SpoonObj.get();
    overPan(ind1.get(), spoon, {2.53f, kStirY}, kStirringOrder);
    animate(spoon, true);
    stirTo(spoon, kStirLeft);
    co_await nk::Wait(1);

    // Heads right from wherever it is; with a handful of pieces it turns back before it gets there.
    stirTo(spoon, kStirRight);
    // One piece tips every 0.3 s while the spoon travels. With 4 pieces that is 1.2 s, plus the 1
    // s wait below: 2.2 s of the 3 s way right, so the spoon turns back early. From 7 pieces on
    // (3.1 s) it would arrive first.
    for (size_t i = 1; i < BowlItems.size(); ++i) {
        rotateTo(BowlItems[i].get(), 150);
        co_await nk::Wait(0.3);
    }
    co_await nk::Wait(1);

    stirTo(spoon, kStirLeft);
    co_await nk::Wait(1);

    const nk::Sprite cooked = Pastabaked.at(SelectionScene::SelectedPastaType);
    // Each piece turns upright and gets its cooked picture in the same pass, 0.1 s after the one
    // before it.
    for (size_t i = 1; i < BowlItems.size(); ++i) {
        rotateTo(BowlItems[i].get(), 0);
        rendererOf(BowlItems[i].get())->sprite = cooked;
        co_await nk::Wait(0.1);
    }
    // The water goes over the cooked pieces, thinned so that they still show through it.
    nk::SpriteRenderer* water = rendererOf(SousPanItems.at(kWater).get());
    water->sortingOrder = kWaterOverCookedPasta;
    water->color.a = kWaterOverPastaAlpha;
    co_await nk::Wait(1);

    // The animation is stopped before the resting picture is set, so that it cannot put a frame of
    // its own over it.
    animate(spoon, false);
    slideTo(spoon, kSpoonHome);
    rendererOf(spoon)->sprite = DefaultSpoon;
    rendererOf(spoon)->sortingOrder = kOverPanOrder;
    playParticles(world(), "endpar");
    co_await nk::Wait(0.5);

    addScore(kSpoonCoins);
    OncompleteStove();
}

// Reached from the end of SpoonWorking, after the coins are added and halfway through the spoon's
// 1 s slide home.
void FryScene::OncompleteStove() {
    world().log("level Complete");
    animate(FireAnim.get(), false);
    rendererOf(FireAnim.get())->sprite = {};  // the fire is out
    rendererOf(StoveBtn.get())->sprite = StoveOff;
    StepComplete::popBanner(*this);
    playVoiceCheer(world());
}

// The tap toy: 1 opens it, 2 closes it; each call makes the button's next tap do the other.
void FryScene::SinkHandling(int no) {
    // Other numbers change nothing. The scene keeps no open or closed flag: the state is the
    // number stored on the button, so after a call with 1 the button holds 2.
    if (no != 1 && no != 2) return;
    const bool open = no == 1;
    nk::Object* tap = world().findNeeded("tap-off");
    // Without the tap object only its picture and number are left alone; the water animations
    // below still run.
    if (tap) {
        rendererOf(tap)->sprite = open ? tapon : tapoff;
        tap->getComponent<TouchButton>()->ObjectNumber = open ? 2 : 1;
    }
    animate(TapAnim.get(), open);
    animate(SinkAnim.get(), open);
    if (open) {
        nk::Tween::ScaleTo(SinkAnim.get(), {.x = 1, .y = 1, .time = 3, .ease = nk::Ease::spring});
    } else {
        // The running water vanishes at once, while the sink's water waits 2 s and then shrinks
        // for 4 s, so it is gone 6 s after the tap is closed.
        rendererOf(TapAnim.get())->sprite = {};
        nk::Tween::ScaleTo(SinkAnim.get(), {.x = 0, .y = 0, .time = 4, .delay = 2, .ease = nk::Ease::linear});
    }
}

}  // namespace noodle
