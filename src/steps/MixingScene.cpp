/*
 * Runs the mixing step as a chain of timed sequences. Start publishes the instance and plays the
 * entrance, whose last act is to arm the milk; from then on each item's sequence ends by arming
 * the next one, until the mixer's ends the step. The four pours differ only in the numbers they
 * hand to PourWorking, while the egg and the mixer have sequences of their own. The enums index
 * the scene's lists and kPlaces, so their order must match the scene's.
 */
#include "steps/MixingScene.h"

#include <string>

#include "economy/ScoreHandling.h"
#include "interaction/SceneObjects.h"
#include "interaction/ReadyItem.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "steps/StepMoves.h"

namespace noodle {

using namespace step;

nk::RunStatic<nk::Ref<MixingScene>> MixingScene::instance;

namespace {

// Counting starts at 1 because entry 0 of the lists is not used, and kPlaces opens with an empty
// entry to match. The entrance loops from Milk to Mixer, so a new item must lie between them and
// get its own place.
enum Item { Milk = 1, Flour, Water, EggHolder, Salt, Mixer };
enum Content { MilkLayer = 1, FlourLayer, WaterLayer, EggLayer, Batter, Dough };
enum EggLook { Cracked = 1, Open, MixerWithDough };

// Where each item stands beside the bowl (local x, y), entries as Items.
constexpr nk::Vec2 kPlaces[] = {{}, {3.414f, -0.452f}, {5.115f, -1.037f}, {-2.62f, -1.01f},
                                {-5.11f, -0.3f}, {2.068f, -1.381f}, {-4.56f, -1.33f}};
constexpr float kBowlRestY = -1.035f;
constexpr int kPourCoins = 2;
constexpr int kMixerCoins = 15;

nk::Vec3 at(nk::Vec2 p) { return {p.x, p.y, 0}; }
}  // namespace

void MixingScene::describe(nk::Describe<MixingScene>& d) {
    d.field("Items", &MixingScene::Items);
    d.field("BowlItems", &MixingScene::BowlItems);
    d.field("Bowl", &MixingScene::Bowl);
    d.field("EggSprt", &MixingScene::EggSprt);
    d.method("ItemComeingEffect", &MixingScene::ItemComeingEffect);
    d.method("MilkWorking", &MixingScene::MilkWorking);
    d.method("FlourWorking", &MixingScene::FlourWorking);
    d.method("WaterWorking", &MixingScene::WaterWorking);
    d.method("EggAnim", &MixingScene::EggAnim);
    d.method("SaltWorking", &MixingScene::SaltWorking);
    d.method("MixerWorking", &MixingScene::MixerWorking);
    StepController::describe(d);
    d.needs({"handind", "bowlind"});
}

void MixingScene::Start() {
    instance = this;
    StartSequence(ItemComeingEffect());
}

// The items start 0.5 s apart, the first while the bowl is still on its 1 s drop. The milk hops at
// 0.5 s, the mixer at 3.0 s, and the milk is armed at 3.5 s, when the mixer still has half a
// second of its hop to go.
nk::Sequence MixingScene::ItemComeingEffect() {
    nk::Tween::MoveTo(Bowl.get(), {.y = kBowlRestY, .time = 1, .ease = nk::Ease::easeInBounce});
    co_await nk::Wait(0.5);
    for (int i = Milk; i <= Mixer; ++i) {
        nk::Motion::LocalJump(Items.at(i).get(), at(kPlaces[i]), {.jumpPower = 2, .numJumps = 1, .duration = 1});
        co_await nk::Wait(0.5);
    }
    MilkActive();
}

void MixingScene::MilkActive() { makeReady(world(), Items.at(Milk).get()); }
void MixingScene::FlourActive() { makeReady(world(), Items.at(Flour).get(), nk::Vec2{5.71f, 0.24f}); }
void MixingScene::WaterActive() { makeReady(world(), Items.at(Water).get(), nk::Vec2{-2.17f, 0.46f}); }
// The egg itself is dragged, not its holder, so the holder stays in place beside the bowl.
void MixingScene::EggActive() { makeReady(world(), Items.at(EggHolder)->child(0), nk::Vec2{-4.13f, 0.4f}); }
void MixingScene::SaltActive() { makeReady(world(), Items.at(Salt).get(), nk::Vec2{2.23f, -0.09f}); }
void MixingScene::MixerActive() { makeReady(world(), Items.at(Mixer).get(), nk::Vec2{-4.13f, -1.22f}); }

void MixingScene::hideHints() {
    showSprite(world(), "handind", false);
    showSprite(world(), "bowlind", false);
}

nk::Sequence MixingScene::MilkWorking() {
    return PourWorking({Milk, {1.52f, 0.48f}, 7, 60, MilkLayer, 1, &MixingScene::FlourActive});
}

nk::Sequence MixingScene::FlourWorking() {
    return PourWorking({Flour, {1.25f, 0.42f}, 8, 60, FlourLayer, 2, &MixingScene::WaterActive});
}

nk::Sequence MixingScene::WaterWorking() {
    return PourWorking({Water, {-2.13f, 0.45f}, 7, -60, WaterLayer, 2, &MixingScene::EggActive});
}

nk::Sequence MixingScene::SaltWorking() {
    return PourWorking({Salt, {1.442656f, 0.54f}, 7, 120, 0, 2, &MixingScene::MixerActive});
}

// Every pour in the bowl lasts 3.2 s, the salt's too, though only the others fill a layer.
nk::Sequence MixingScene::PourWorking(BowlPour pour) {
    // This is a plain function, not a coroutine: the move over the bowl, the hiding of the hints
    // and the new sorting order happen at the call, not when the returned sequence runs.
    nk::Object* item = Items.at(pour.item).get();
    item->setLocalPosition(at(pour.pourPlace));
    hideHints();
    rendererOf(item)->sortingOrder = pour.sortingOrder;
    // The callback keeps its own copy of the member pointer, since pour is gone once this function
    // returns.
    return pourWorking({.item = item,
                        .tilt = pour.tilt,
                        .fills = pour.bowlLayer != 0 ? BowlItems.at(pour.bowlLayer).get() : nullptr,
                        .home = at(kPlaces[pour.item]),
                        .hop = pour.jumpHeight,
                        .coins = kPourCoins,
                        .then = [this, then = pour.then] { (this->*then)(); }});
}

nk::Sequence MixingScene::EggAnim() {
    nk::Object* egg = Items.at(EggHolder)->child(0);
    nk::SpriteRenderer* look = rendererOf(egg);
    hideHints();
    egg->setLocalPosition({4.88f, 1.87f, 0});
    co_await nk::Wait(0.3);

    nk::Tween::MoveTo(egg, {.x = 5.04f, .y = 0.69f, .time = 1, .ease = nk::Ease::easeOutBounce, .local = true});
    co_await nk::Wait(1);

    look->sprite = EggSprt.at(Cracked);
    co_await nk::Wait(0.3);

    nk::Tween::MoveTo(egg, {.x = 4.81f, .y = 1.74f, .time = 1, .ease = nk::Ease::linear, .local = true});
    // Only 0.8 s of the 1 s rise is waited for, so the shell opens while the egg is still moving
    // up.
    co_await nk::Wait(0.8);

    look->sprite = EggSprt.at(Open);
    co_await nk::Wait(0.6);

    nk::Tween::MoveTo(egg, {.x = 4.81f, .y = 1.74f, .time = 1, .ease = nk::Ease::linear, .local = true});
    nk::Tween::ScaleTo(BowlItems.at(EggLayer).get(), {.x = 1, .y = 1, .time = 1, .ease = nk::Ease::spring});
    co_await nk::Wait(0.4);

    look->sprite = {};  // the shell is gone: only the holder stays
    // The egg layer needs 1 s to grow and 0.4 s have passed, so this wait outlasts it: the coins
    // and the salt's turn come once the layer has its full size.
    co_await nk::Wait(1);

    addScore(kPourCoins);
    SaltActive();
}

nk::Sequence MixingScene::MixerWorking() {
    nk::Object* mixer = Items.at(Mixer).get();
    nk::Object* batter = BowlItems.at(Batter).get();
    hideHints();
    mixer->setLocalPosition({0.99f, 0, 0});
    rendererOf(mixer)->sortingOrder = 13;
    co_await nk::Wait(0.3);

    animate(mixer, true);
    animate(batter, true);
    nk::Motion::Fade(rendererOf(batter), 1, {.duration = 1});
    // Each sweep lasts 2 s and is waited out in full: from 0.99 to -0.86, back, and across again,
    // so the stirring takes 6 s and ends on the left.
    nk::Tween::MoveTo(mixer, {.x = -0.86f, .y = 0, .time = 2, .ease = nk::Ease::linear, .local = true});
    nk::Tween::ScaleTo(mixer, {.x = 0.75f, .y = 0.75f, .time = 0});
    co_await nk::Wait(2);

    nk::Tween::MoveTo(mixer, {.x = 0.99f, .y = 0, .time = 2, .ease = nk::Ease::linear, .local = true});
    co_await nk::Wait(2);

    nk::Tween::MoveTo(mixer, {.x = -0.86f, .y = 0, .time = 2, .ease = nk::Ease::linear, .local = true});
    co_await nk::Wait(2);

    nk::Motion::Fade(rendererOf(BowlItems.at(Dough).get()), 1, {.duration = 1});
    animate(batter, false);
    animate(mixer, false);
    rendererOf(mixer)->sprite = EggSprt.at(MixerWithDough);
    playParticles(world(), "endpar");
    co_await nk::Wait(1);

    nk::Motion::LocalJump(mixer, at(kPlaces[Mixer]), {.jumpPower = 2, .numJumps = 1, .duration = 1});
    addScore(kMixerCoins);
    // Called as the hop home begins, so the banner pops while the mixer is still in the air.
    SceneComplete();
}

void MixingScene::SceneComplete() {
    world().log("Scene Complete");
    StepComplete::popBanner(*this);
    playVoiceCheer(world());
    playVoiceCheer(world());
}

}  // namespace noodle
