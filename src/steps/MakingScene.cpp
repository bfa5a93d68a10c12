/*
 * Runs the pasta machine step: two bowls jump in, then each dough goes through the machine and
 * brings up four pieces on the plate of the chosen shape. Control passes along a chain: Awake
 * starts BowlComes, which gives the first dough its handle; Dough1Working ends by giving the
 * second its handle, and Dough2Working ends the step. Both dough sequences share the helpers for
 * the jump, the stream, the fade and the stop, and differ in places, coins and ending.
 */
#include "steps/MakingScene.h"

#include "economy/ScoreHandling.h"
#include "platform/audio/AudioSource.h"
#include "interaction/SceneObjects.h"
#include "interaction/dg.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "shell/SelectionScene.h"
#include "steps/StepMoves.h"

namespace noodle {

using namespace step;

nk::RunStatic<nk::Ref<MakingScene>> MakingScene::instance;

namespace {

constexpr int kInMachineSortingOrder = 13;
constexpr int kPiecesPerDough = 4;
}  // namespace

void MakingScene::describe(nk::Describe<MakingScene>& d) {
    d.choiceField("PastaParticle", &MakingScene::PastaParticle, SelectionScene::PastaShapes,
                  SelectionScene::SelectedPastaType);
    d.choiceField("PastaPlateParent", &MakingScene::PastaPlateParent, SelectionScene::PastaShapes,
                  SelectionScene::SelectedPastaType);
    d.field("Machine", &MakingScene::Machine);
    d.field("Dough1", &MakingScene::Dough1);
    d.field("Dough2", &MakingScene::Dough2);
    d.field("Bowl1", &MakingScene::Bowl1);
    d.field("Bowl2", &MakingScene::Bowl2);
    d.method("Dough1Working", &MakingScene::Dough1Working);
    d.method("Dough2Working", &MakingScene::Dough2Working);
    StepController::describe(d);
    d.needs({"machine", "ind1"});
}

void MakingScene::Awake() {
    instance = this;
    StartSequence(BowlComes());
}

// The first dough gets its handle at 1.2 s, when the second bowl is only 0.2 s into its 1 s jump.
nk::Sequence MakingScene::BowlComes() {
    nk::Motion::LocalJump(Bowl1.get(), {-2.165f, -1.477f, 0}, {.jumpPower = 3, .numJumps = 1, .duration = 1});
    co_await nk::Wait(1);
    nk::Motion::LocalJump(Bowl2.get(), {-3.88f, -1.038f, 0}, {.jumpPower = 3, .numJumps = 1, .duration = 1});
    co_await nk::Wait(0.2);
    AddDgDough1();
}

void MakingScene::AddDgDough1() { Dough1->addComponent<dg>(); }
void MakingScene::AddDgDough2() { Dough2->addComponent<dg>(); }

// Timeline: the jump lasts until 1 s, the dough sinks from 1 to 3 s, stream and sound start at 2
// s, the fade starts at 3 s and the machine stops at 4 s. The second dough is readied at 4.2 s,
// although the 2 s fade runs until 5 s.
nk::Sequence MakingScene::Dough1Working() {
    showSprite(world(), "ind1", false);
    intoTheFunnel(Dough1.get(), {4.05f, 4.21f});
    co_await nk::Wait(1);

    nk::Tween::MoveTo(Dough1.get(), {.x = 4.05f, .y = 1.88f, .time = 2, .ease = nk::Ease::linear, .local = true});
    co_await nk::Wait(1);

    pastaStream()->Play();
    playSound(world(), "machine");
    co_await nk::Wait(1);

    fadeInPieces(0);
    co_await nk::Wait(1);

    stopTheMachine();
    co_await nk::Wait(0.2);

    addScore(2);
    AddDgDough2();
}

// Keeps the first dough's timing up to the stop at 4 s, then goes straight on to the coins and the
// banner while the last pieces are still fading in.
nk::Sequence MakingScene::Dough2Working() {
    showSprite(world(), "ind1", false);
    intoTheFunnel(Dough2.get(), {5.71f, 3.67f});
    co_await nk::Wait(1);

    nk::Tween::MoveTo(Dough2.get(), {.x = 5.71f, .y = 1.45f, .time = 2, .ease = nk::Ease::linear, .local = true});
    co_await nk::Wait(1);

    playSound(world(), "machine");
    pastaStream()->Play();
    co_await nk::Wait(1);

    fadeInPieces(kPiecesPerDough);
    co_await nk::Wait(1);

    stopTheMachine();
    addScore(15);
    playParticles(world(), "endpar");
    LevelComplete();
}

void MakingScene::intoTheFunnel(nk::Object* dough, nk::Vec2 overTheFunnel) {
    nk::Motion::LocalJump(dough, {overTheFunnel.x, overTheFunnel.y, 0}, {.jumpPower = 1, .numJumps = 1, .duration = 1});
    // Set as the jump starts, not when it lands, so the dough already has this order in flight.
    dough->getComponent<nk::SpriteRenderer>()->sortingOrder = kInMachineSortingOrder;
}

// Looked up afresh on each call, so Play and Stop reach the same stream only while the chosen
// shape stays the same.
nk::ParticleSystem* MakingScene::pastaStream() {
    return PastaParticle.at(SelectionScene::SelectedPastaType)->getComponent<nk::ParticleSystem>();
}

// With first = 0 this fades children 0 to 3, with first = 4 children 4 to 7, so each plate needs
// at least eight children, each with a SpriteRenderer.
void MakingScene::fadeInPieces(int first) {
    nk::Object* plate = PastaPlateParent.at(SelectionScene::SelectedPastaType).get();
    for (int piece = first; piece < first + kPiecesPerDough; ++piece)
        nk::Motion::Fade(plate->child(piece)->getComponent<nk::SpriteRenderer>(), 1, {.duration = 2});
}

// The stream stops even when the machine object or its AudioSource is not found; only the sound is
// then left alone.
void MakingScene::stopTheMachine() {
    pastaStream()->Stop();
    if (nk::Object* machine = world().findNeeded("machine"))
        if (auto* sound = machine->getComponent<nk::AudioSource>()) sound->Stop();
}

void MakingScene::LevelComplete() {
    StepComplete::popBanner(*this);
    world().log("LevelComplete");
}

}  // namespace noodle
