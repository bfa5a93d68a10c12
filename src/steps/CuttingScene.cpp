#include "steps/CuttingScene.h"

#include "effects/jellyeffect.h"
#include "interaction/OffScreen.h"
#include "interaction/SceneObjects.h"
#include "interaction/dg.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "steps/StepMoves.h"

namespace noodle {

using namespace step;

namespace {

// The counter counts strokes from 1; at this value every slice is off and the next stroke finishes.
constexpr int kFinishingCount = CuttingScene::kSlices + 1;
constexpr float kCutWait = 0.1f;  // from a slice showing to its hop
constexpr nk::JumpDef kHop{.jumpPower = 1, .numJumps = 1, .duration = 1};

void setPicture(nk::Object* o, nk::Sprite picture) {
    if (auto* renderer = rendererOf(o)) renderer->sprite = picture;
}

}  // namespace

void CuttingScene::Awake() {
    GameManager::Instance().*board_.strokes = 1;
    nk::Tween::MoveTo(RefScrollView.get(), board_.listIn);
}

void CuttingScene::Choose(int number) {
    if (number < 1 || number > board_.choices) {
        world().log(std::string("no ") + board_.choice + " " + std::to_string(number));
        return;
    }
    if (chosen_) {  // the piece is on the board: a second choice would put another there
        world().log(std::string(board_.choice) + " already chosen");
        return;
    }
    chosen_ = true;
    if (board_.chooseSound) playSound(world(), board_.chooseSound);
    *board_.chosen = number;
    // The chosen pictures on the whole piece and on slices 1 and up (entry 0 is left as the scene gave it).
    setPicture(Full.get(), PieceSprt[size_t(number)]);
    for (size_t k = 1; k < Slice.size(); ++k)
        if (nk::Object* slice = Slice[k].get()) setPicture(slice, SliceSprt[size_t(number)]);
    nk::Tween::MoveTo(Full.get(), {.x = board_.pieceX,
                                   .y = -0.83f,
                                   .time = 1,
                                   .ease = nk::Ease::easeOutBounce,
                                   .local = true,
                                   .onComplete = "AddDgKnife",
                                   .onCompleteTarget = &object()});
    nk::TweenDef out = board_.listOut;
    out.x = xPastTheRightEdge(*RefScrollView);  // out of this window, whatever its shape
    nk::Tween::MoveTo(RefScrollView.get(), out);
}

// One more drag handle and one more jelly wobble on the knife.
void CuttingScene::AddDgKnife() {
    Knife->addComponent<dg>();
    Knife->addComponent<jellyeffect>();
}

nk::Sequence CuttingScene::OnKnifeCut() {
    while (cutting_) co_await nk::NextFrame();
    int& counter = GameManager::Instance().*board_.strokes;
    if (counter < kFinishingCount) {
        cutting_ = true;
        if (auto* look = rendererOf(Slice[size_t(counter)].get())) look->setEnabled(true);
        co_await nk::Wait(kCutWait);
        const size_t k = size_t(counter);
        nk::Motion::LocalJump(Slice[k].get(), SlicePos[k]->localPosition(), kHop);
        nk::Tween::MoveTo(Mask.get(), {.x = Mask->localPosition().x - 0.2f,
                                       .y = -0.66f,
                                       .time = 0,
                                       .ease = nk::Ease::linear,
                                       .local = true});
        ++counter;
        if (board_.cutSound) playSound(world(), "cut");
        world().log("KnifeHitCountr" + std::to_string(counter));
        cutting_ = false;
        co_return;
    }
    if (finished_) co_return;  // held back behind the cut that took the last slice
    finished_ = true;
    world().log("KnifeHitCountr Else" + std::to_string(counter));
    addScore(board_.coins);
    clearTheBoard();
    playParticles(world(), "endpar");
    co_await nk::Wait(1);
    StepComplete::popBanner(*this);
    playVoiceCheer(world());
}

// The knife loses every handle and its collider, the mask goes along with the piece, the piece jumps
// off to the left and the knife, its wobble stopped, to the board.
void CuttingScene::clearTheBoard() {
    // A second choice gave the knife a second handle: it loses them all.
    while (dg* handle = Knife->getComponent<dg>()) world().destroy(handle);
    if (auto* collider = Knife->getComponent<nk::BoxCollider>()) world().destroy(collider);
    Mask->setParent(Full.get());
    nk::Motion::LocalJump(Full.get(), {-8.4f, -0.06f, 0}, kHop);
    nk::Tween::Stop(Knife.get());
    nk::Motion::LocalJump(Knife.get(), {3.28f, -1.02f, 0}, kHop);
}

}  // namespace noodle
