/*
 * Runs the sauce step as a chain of timed sequences in which each link readies the next. Awake
 * sets the slice sprites and starts the arrival, which ends by readying the oil; after that, each
 * item's sequence hands over to the following one as its last act. The salt hands over to the
 * stove button instead, whose tap readies the spoon, and the spoon's sequence ends the step. These
 * hand-overs alone carry the order, so a sequence that left out its last call would stop the step
 * there.
 */
#include "steps/CookingScene.h"

#include <string>

#include "economy/ScoreHandling.h"
#include "interaction/ReadyItem.h"
#include "interaction/SceneObjects.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "steps/StepMoves.h"
#include "steps/MeatCuttingScene.h"
#include "steps/VegCuttingScene.h"

namespace noodle {

using namespace step;

nk::RunStatic<nk::Ref<CookingScene>> CookingScene::instance;

namespace {

// Where the items stand beside the pan: they arrive there and each sequence brings its item back.
constexpr nk::Vec3 kPlate1Home{-3.58f, -0.6f, 0};
constexpr nk::Vec3 kPlate2Home{-3.918f, -1.636f, 0};
constexpr nk::Vec3 kOilHome{2.51f, -1, 0};
constexpr nk::Vec3 kSaltHome{3.904f, -0.354f, 0};
constexpr nk::Vec3 kSpoonHome{5.379f, -0.42f, 0};

constexpr int kOverPanOrder = 7;
// Higher than kOverPanOrder while the spoon stirs; SpoonWorking sets it back to that order before
// the spoon jumps home.
constexpr int kStirringOrder = 9;
constexpr int kOil = 1;  // entries of SousPanItems
constexpr int kSauce = 2;
constexpr int kItemCoins = 2;  // the oil, each plate and the salt
constexpr int kCookedCoins = 10;

// The spoon stirs between these two points, local to its parent.
constexpr float kStirRight = 1.09f;
constexpr float kStirLeft = -0.37f;
constexpr float kStirY = 0.33f;

// A stroke is given 2 seconds, but SpoonWorking orders the next one after 1 second for the first
// two; only the last stroke gets its full time.
void stirTo(nk::Object* spoon, float x) {
    nk::Tween::MoveTo(spoon, {.x = x, .y = kStirY, .time = 2, .ease = nk::Ease::linear, .local = true});
}

void fadeTo(nk::Object* o, float alpha) { nk::Motion::Fade(rendererOf(o), alpha, {.duration = 1}); }

std::string entriesProblem(size_t have, const char* what, size_t need) {
    return "has " + std::to_string(have) + " entries; it needs " + what + " the " + std::to_string(need) +
           " entries of Plate1Items";
}

}  // namespace

void CookingScene::describe(nk::Describe<CookingScene>& d) {
    d.field("Plate1Items", &CookingScene::Plate1Items);
    d.field("Plate2Items", &CookingScene::Plate2Items);
    // AssignSprites and SpoonWorking walk both plates with the size of Plate1Items and index
    // Plate2Items unchecked, so a shorter second plate would be read past its end. With 5 and 4
    // entries the text reads "has 4 entries; it needs as many as the 5 entries of Plate1Items"; an
    // empty text means the sizes agree.
    d.check([](const CookingScene& s) {  // vegetable slice i and meat slice i share marker i
        return s.Plate2Items.size() == s.Plate1Items.size()
                   ? std::string()
                   : entriesProblem(s.Plate2Items.size(), "as many as", s.Plate1Items.size());
    });
    d.choiceField("SousPanItems", &CookingScene::SousPanItems, kSauce);
    d.field("SousPanPos", &CookingScene::SousPanPos);
    // Spare markers do no harm, hence "at least". With too few, at() in PlateWorking would throw
    // halfway through a plate's sequence.
    d.check([](const CookingScene& s) {
        return s.SousPanPos.size() >= s.Plate1Items.size()
                   ? std::string()
                   : entriesProblem(s.SousPanPos.size(), "one for each of", s.Plate1Items.size());
    });
    d.choiceField("VegSliceSprt", &CookingScene::VegSliceSprt, VegCuttingScene::Vegetables, VegCuttingScene::SelectedVegitable);
    d.choiceField("MeatSliceSprt", &CookingScene::MeatSliceSprt, MeatCuttingScene::Meats, MeatCuttingScene::SelectedMeat);
    d.field("StoveOn", &CookingScene::StoveOn);
    d.field("StoveOff", &CookingScene::StoveOff);
    d.field("DefaultSpoon", &CookingScene::DefaultSpoon);
    d.field("StoveBtn", &CookingScene::StoveBtn);
    d.field("FireAnim", &CookingScene::FireAnim);
    d.field("SausPan", &CookingScene::SausPan);
    d.field("OilObj", &CookingScene::OilObj);
    d.field("Plate1Obj", &CookingScene::Plate1Obj);
    d.field("Plate2Obj", &CookingScene::Plate2Obj);
    d.field("SaltObj", &CookingScene::SaltObj);
    d.field("SpoonObj", &CookingScene::SpoonObj);
    d.field("ind1", &CookingScene::ind1);
    d.method("ItemComeingEffect", &CookingScene::ItemComeingEffect);
    d.method("OilWorking", &CookingScene::OilWorking);
    d.method("Plat1Working", &CookingScene::Plat1Working);
    d.method("Plat2Working", &CookingScene::Plat2Working);
    d.method("SaltWorking", &CookingScene::SaltWorking);
    d.method("SpoonWorking", &CookingScene::SpoonWorking);
    d.method("onclickBtn", &CookingScene::onclickBtn);
    StepController::describe(d);
    d.needs({"ind2", "ind3"});
}

void CookingScene::Awake() {
    instance = this;
    AssignSprites();
}

// The looks follow the two choices as they stand now, so a new cut shows on the next visit.
void CookingScene::AssignSprites() {
    const nk::Sprite veg = VegSliceSprt.at(VegCuttingScene::SelectedVegitable);
    const nk::Sprite meat = MeatSliceSprt.at(MeatCuttingScene::SelectedMeat);
    for (size_t i = 1; i < Plate1Items.size(); ++i) {
        rendererOf(Plate1Items[i].get())->sprite = veg;
        rendererOf(Plate2Items[i].get())->sprite = meat;
    }
    // Besides setting the looks, this starts the arrival, so a second call would send the items in
    // again.
    StartSequence(ItemComeingEffect());
}

// The hops start half a second apart: the vegetable plate at 0.5 s, the meat plate at 1, the oil
// at 1.5, the salt at 2 and the spoon at 2.5. The oil is readied at 3 s, after the last hop has
// begun.
nk::Sequence CookingScene::ItemComeingEffect() {
    co_await nk::Wait(0.5);
    hopTo(Plate1Obj.get(), kPlate1Home);
    co_await nk::Wait(0.5);
    hopTo(Plate2Obj.get(), kPlate2Home);
    co_await nk::Wait(0.5);
    hopTo(OilObj.get(), kOilHome);
    co_await nk::Wait(0.5);
    hopTo(SaltObj.get(), kSaltHome);
    co_await nk::Wait(0.5);
    hopTo(SpoonObj.get(), kSpoonHome);
    co_await nk::Wait(0.5);
    AddDgOil();
}

// These five share the one ind1, passing it along with the item whose turn it is. Who calls them
// decides the order of the step.
void CookingScene::AddDgOil() { makeReady(ind1.get(), OilObj.get()); }
void CookingScene::AddDgPlat1() { makeReady(ind1.get(), Plate1Obj.get(), nk::Vec2{-2.72f, 0.86f}); }
void CookingScene::AddDgPlat2() { makeReady(ind1.get(), Plate2Obj.get(), nk::Vec2{-2.87f, -0.55f}); }
void CookingScene::AddDgSalt() { makeReady(ind1.get(), SaltObj.get(), nk::Vec2{4.5f, 1.11f}); }
void CookingScene::AddDgSpoon() { makeReady(ind1.get(), SpoonObj.get(), nk::Vec2{6.01f, 0.56f}); }

nk::Sequence CookingScene::OilWorking() {
    // This is a plain function that returns the sequence of pourWorking, so overPan runs during
    // the call itself, before that sequence is handed back.
    overPan(ind1.get(), OilObj.get(), {0.663f, 1.126f}, kOverPanOrder);
    return pourWorking({.item = OilObj.get(),
                        .tilt = 26,
                        .fills = SousPanItems.at(kOil).get(),
                        .home = kOilHome,
                        .coins = kItemCoins,
                        .then = [this] { AddDgPlat1(); }});
}

nk::Sequence CookingScene::PlateWorking(nk::Object* plate, std::vector<nk::Ref<nk::Object>> slices, nk::Vec3 beside,
                                        nk::Vec3 home, void (CookingScene::*then)()) {
    overPan(ind1.get(), plate, {-2.42f, 0.86f}, kOverPanOrder);
    rotateTo(plate, -40);
    co_await nk::Wait(1);

    for (size_t i = 1; i < slices.size(); ++i) {
        nk::Object* slice = slices[i].get();
        // The slice moves from the plate to the pan first, so it stays behind when the plate hops
        // home and its local move is measured in the pan's space. The marker's local position is
        // used as it stands, so the markers must be placed in that same space. With a marker at
        // (0.2, 0.1), the meat offset gives (0.35, -0.1).
        slice->setParent(SausPan.get());
        nk::Motion::LocalMove(slice, SousPanPos.at(i)->localPosition() + beside, {.duration = 1});
        rotateTo(slice, 0);
    }
    co_await nk::Wait(1);

    rotateTo(plate, 0);
    co_await nk::Wait(1);

    hopTo(plate, home);
    co_await nk::Wait(0.5);

    addScore(kItemCoins);
    (this->*then)();
}

nk::Sequence CookingScene::Plat1Working() {
    return PlateWorking(Plate1Obj.get(), Plate1Items, {}, kPlate1Home, &CookingScene::AddDgPlat2);
}

nk::Sequence CookingScene::Plat2Working() {
    return PlateWorking(Plate2Obj.get(), Plate2Items, kMeatBeside, kPlate2Home, &CookingScene::AddDgSalt);
}

nk::Sequence CookingScene::SaltWorking() {
    overPan(ind1.get(), SaltObj.get(), {0.98f, 1.21f}, kOverPanOrder);
    // No fills entry is given, as the salt leaves no layer in the pan. What follows is a tap on
    // the stove, not another drag.
    return pourWorking({.item = SaltObj.get(),
                        .tilt = 120,
                        .pouring = 2,
                        .home = kSaltHome,
                        .coins = kItemCoins,
                        .then = [this] { StoveActive(); }});
}

void CookingScene::StoveActive() { readyStove(StoveBtn.get()); }

void CookingScene::onclickBtn() {
    lightStove(StoveBtn.get(), StoveOn, FireAnim.get());
    // The spoon is readied only here, so stirring cannot begin before the fire is lit.
    AddDgSpoon();
}

nk::Sequence CookingScene::SpoonWorking() {
    nk::Object* spoon = SpoonObj.get();
    overPan(ind1.get(), spoon, {kStirRight, kStirY}, kStirringOrder);
    animate(spoon, true);
    stirTo(spoon, kStirLeft);
    co_await nk::Wait(1);

    stirTo(spoon, kStirRight);
    co_await nk::Wait(1);

    // The fades last 1 second and the wait after them 2, so the sauce has fully replaced the
    // slices and the oil before the spoon leaves the pan.
    for (size_t i = 1; i < Plate1Items.size(); ++i) {
        fadeTo(Plate1Items[i].get(), 0);
        fadeTo(Plate2Items[i].get(), 0);
    }
    fadeTo(SousPanItems.at(kOil).get(), 0);
    fadeTo(SousPanItems.at(kSauce).get(), 1);
    stirTo(spoon, kStirLeft);
    co_await nk::Wait(2);

    // The animation is switched off before the resting sprite is set, so that its frames do not
    // replace that sprite.
    animate(spoon, false);
    rendererOf(spoon)->sprite = DefaultSpoon;
    rendererOf(spoon)->sortingOrder = kOverPanOrder;
    nk::Motion::Jump(spoon, kSpoonHome, {.jumpPower = 2, .numJumps = 1, .duration = 1});
    playParticles(world(), "endpar");
    // The jump lasts 1 second and this wait half of it, so the step completes while the spoon is
    // still in the air.
    co_await nk::Wait(0.5);

    OncompleteStove();  // the spoon itself gives no coins
}

void CookingScene::OncompleteStove() {
    world().log("level Complete");
    // With the oil, two plates and salt at 2 coins each, one run through the step comes to 8 + 10
    // = 18 coins.
    addScore(kCookedCoins);
    animate(FireAnim.get(), false);
    // Stopping the animation alone would leave a flame picture standing, so the sprite is emptied
    // too.
    rendererOf(FireAnim.get())->sprite = {};  // the fire is out
    rendererOf(StoveBtn.get())->sprite = StoveOff;
    StepComplete::popBanner(*this);
    playVoiceCheer(world());
}

}  // namespace noodle
