#include "steps/MeatCuttingScene.h"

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

nk::RunStatic<nk::Ref<MeatCuttingScene>> MeatCuttingScene::instance;
nk::RunStatic<int> MeatCuttingScene::SelectedMeat{1};

void MeatCuttingScene::describe(nk::Describe<MeatCuttingScene>& d) {
    d.choiceField("AllMeatSprt", &MeatCuttingScene::AllMeatSprt, Meats);
    d.choiceField("AllMeatSliceSprt", &MeatCuttingScene::AllMeatSliceSprt, Meats);
    d.choiceField("AllMeatSlicePos", &MeatCuttingScene::AllMeatSlicePos, cutting::kSlices);
    d.field("MeatFull", &MeatCuttingScene::MeatFull);
    d.choiceField("MeatSlice", &MeatCuttingScene::MeatSlice, cutting::kSlices);
    d.field("MeatMask", &MeatCuttingScene::MeatMask);
    d.field("Knife", &MeatCuttingScene::Knife);
    d.field("RefScrollView", &MeatCuttingScene::RefScrollView);
    d.method("OnClickMeat", &MeatCuttingScene::OnClickMeat);
    d.method("AddDgKnife", &MeatCuttingScene::AddDgKnife);
    d.method("OnKnifeCut", &MeatCuttingScene::OnKnifeCut);
    d.method("next", &MeatCuttingScene::next);
    d.method("home", &MeatCuttingScene::home);
    StepComplete::describe(d);
    d.needs(stepObjects());
    d.needs({"cut"});
}

void MeatCuttingScene::Awake() {
    instance = this;
    GameManager::Instance().MeatKnifeHitCountr = 1;
    nk::Tween::MoveTo(RefScrollView.get(), {.x = 0, .y = 0, .time = 1, .ease = nk::Ease::linear, .local = true});
}

void MeatCuttingScene::OnClickMeat(int MeatNo) {
    if (MeatNo < 1 || MeatNo > Meats) {
        world().log("no meat " + std::to_string(MeatNo));
        return;
    }
    if (chosen_) {  // the piece is on the board: a second choice would put another there
        world().log("meat already chosen");
        return;
    }
    chosen_ = true;
    SelectedMeat = MeatNo;
    cutting::dressPieces(MeatFull.get(), MeatSlice, AllMeatSprt[MeatNo], AllMeatSliceSprt[MeatNo]);
    nk::Tween::MoveTo(MeatFull.get(), {.x = -0.63f,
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

void MeatCuttingScene::AddDgKnife() { cutting::readyKnife(Knife.get()); }

nk::Sequence MeatCuttingScene::OnKnifeCut() {
    while (cutting_) co_await nk::NextFrame();
    int& counter = GameManager::Instance().MeatKnifeHitCountr;
    if (counter < cutting::kFinishingCount) {
        cutting_ = true;
        cutting::showSlice(MeatSlice[counter].get());
        co_await nk::Wait(cutting::kCutWait);
        const int k = counter;
        cutting::takeSlice(MeatSlice[k].get(), AllMeatSlicePos[k].get(), MeatMask.get());
        ++counter;
        world().log("KnifeHitCountr" + std::to_string(counter));  // the trigger has played the "cut"
        cutting_ = false;
        co_return;
    }
    if (finished_) co_return;  // held back behind the cut that took the last slice
    finished_ = true;
    world().log("KnifeHitCountr Else" + std::to_string(counter));
    ScoreHandling::instance->AddScore(10);
    cutting::clearTheBoard(MeatFull.get(), MeatMask.get(), Knife.get());
    playParticles(world(), "endpar");
    co_await nk::Wait(1);
    StepComplete::popBanner(*this);
    playVoiceCheer(world());
}

void MeatCuttingScene::next() { splashScene::GoTo(world(), "CookingScene"); }
void MeatCuttingScene::home() { splashScene::GoTo(world(), "Selection"); }

}  // namespace noodle
