#include "steps/VegCuttingScene.h"

#include <string>

#include "economy/ScoreHandling.h"
#include "interaction/OffScreen.h"
#include "interaction/SceneObjects.h"
#include "interaction/StepObjects.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"
#include "shell/GameManager.h"
#include "shell/splashScene.h"
#include "steps/CuttingBoard.h"

namespace noodle {

nk::RunStatic<nk::Ref<VegCuttingScene>> VegCuttingScene::instance;
nk::RunStatic<int> VegCuttingScene::SelectedVegitable{1};

void VegCuttingScene::describe(nk::Describe<VegCuttingScene>& d) {
    d.choiceField("AllVegSprt", &VegCuttingScene::AllVegSprt, Vegetables);
    d.choiceField("AllVegSliceSprt", &VegCuttingScene::AllVegSliceSprt, Vegetables);
    d.choiceField("AllVegSlicePos", &VegCuttingScene::AllVegSlicePos, cutting::kSlices);
    d.field("VegFull", &VegCuttingScene::VegFull);
    d.choiceField("VegSlice", &VegCuttingScene::VegSlice, cutting::kSlices);
    d.field("VegMask", &VegCuttingScene::VegMask);
    d.field("Knife", &VegCuttingScene::Knife);
    d.field("RefScrollView", &VegCuttingScene::RefScrollView);
    d.method("OnClickVeg", &VegCuttingScene::OnClickVeg);
    d.method("AddDgKnife", &VegCuttingScene::AddDgKnife);
    d.method("OnKnifeCut", &VegCuttingScene::OnKnifeCut);
    d.method("next", &VegCuttingScene::next);
    d.method("home", &VegCuttingScene::home);
    StepComplete::describe(d);
    d.needs(stepObjects());
    d.needs({"btn2", "cut"});
}

void VegCuttingScene::Awake() {
    instance = this;
    GameManager::Instance().VegKnifeHitCountr = 1;
    nk::Tween::MoveTo(RefScrollView.get(), {.x = 630, .time = 1, .ease = nk::Ease::linear, .local = true});
}

void VegCuttingScene::OnClickVeg(int VegNo) {
    if (VegNo < 1 || VegNo > Vegetables) {
        world().log("no vegetable " + std::to_string(VegNo));
        return;
    }
    if (chosen_) {  // the piece is on the board: a second choice would put another there
        world().log("vegetable already chosen");
        return;
    }
    chosen_ = true;
    playSound(world(), "btn2");
    SelectedVegitable = VegNo;
    cutting::dressPieces(VegFull.get(), VegSlice, AllVegSprt[VegNo], AllVegSliceSprt[VegNo]);
    nk::Tween::MoveTo(VegFull.get(), {.x = -0.55f,
                                      .y = -0.83f,
                                      .time = 1,
                                      .ease = nk::Ease::easeOutBounce,
                                      .local = true,
                                      .onComplete = "AddDgKnife",
                                      .onCompleteTarget = &object()});
    // Out past the right edge of this window, whatever its shape.
    nk::Tween::MoveTo(
        RefScrollView.get(),
        {.x = xPastTheRightEdge(*RefScrollView), .y = 0, .time = 1, .ease = nk::Ease::easeInBack, .local = true});
}

void VegCuttingScene::AddDgKnife() { cutting::readyKnife(Knife.get()); }

nk::Sequence VegCuttingScene::OnKnifeCut() {
    while (cutting_) co_await nk::NextFrame();
    int& counter = GameManager::Instance().VegKnifeHitCountr;
    if (counter < cutting::kFinishingCount) {
        cutting_ = true;
        cutting::showSlice(VegSlice[counter].get());
        co_await nk::Wait(cutting::kCutWait);
        const int k = counter;
        cutting::takeSlice(VegSlice[k].get(), AllVegSlicePos[k].get(), VegMask.get());
        ++counter;
        playSound(world(), "cut");
        world().log("KnifeHitCountr" + std::to_string(counter));
        cutting_ = false;
        co_return;
    }
    if (finished_) co_return;  // held back behind the cut that took the last slice
    finished_ = true;
    world().log("KnifeHitCountr Else" + std::to_string(counter));
    ScoreHandling::instance->AddScore(15);
    cutting::clearTheBoard(VegFull.get(), VegMask.get(), Knife.get());
    playParticles(world(), "endpar");
    co_await nk::Wait(1);
    StepComplete::popBanner(*this);
    playVoiceCheer(world());
}

void VegCuttingScene::next() { splashScene::GoTo(world(), "MeatCutScene"); }
void VegCuttingScene::home() { splashScene::GoTo(world(), "Selection"); }

}  // namespace noodle
