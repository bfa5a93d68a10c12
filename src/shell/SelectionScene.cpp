/*
 * Holds the pasta choice and the two pop-ups of the selection screen, with its methods listed by
 * name so that scene data can call them. A choice is stored first and the journey moved on second,
 * because the scenes that follow read it.
 */
#include "shell/SelectionScene.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "shell/Journey.h"
#include "shell/splashScene.h"

namespace noodle {

nk::RunStatic<nk::Ref<SelectionScene>> SelectionScene::instance;
nk::RunStatic<int> SelectionScene::SelectedPastaType{1};
nk::RunStatic<nk::Ref<nk::Object>> SelectionScene::_refAdsPopObj;

void SelectionScene::describe(nk::Describe<SelectionScene>& d) {
    d.field("ScorePopUp", &SelectionScene::ScorePopUp);
    d.field("WatchAdsPop", &SelectionScene::WatchAdsPop);
    d.field("AdsObj", &SelectionScene::AdsObj);
    d.method("LoadLevel", &SelectionScene::LoadLevel);
    d.method("home", &SelectionScene::home);
    d.method("ScorePopOpen", &SelectionScene::ScorePopOpen);
    d.method("ScorePopClose", &SelectionScene::ScorePopClose);
    d.method("WatchAdsPopOpenForCoin", &SelectionScene::WatchAdsPopOpenForCoin);
    d.method("WatchAdsPopClose", &SelectionScene::WatchAdsPopClose);
    // No OnClickNext here: the selection screen has only the other two.
    d.method("endscene", &SelectionScene::endscene);
    d.method("NextEffect", &SelectionScene::NextEffect);
}

void SelectionScene::Start() { instance = this; }

void SelectionScene::LoadLevel(int LevelNo) {
    SelectedPastaType = LevelNo;
    Journey::goOn(world());
}

void SelectionScene::home() {
    splashScene::GoTo(world(), "MainMenu");
}

// The entry is remembered before the pop-up shows, and closing only hides the pop-up, so
// _refAdsPopObj keeps its value until another one opens. A number outside AdsObj makes at() throw,
// and then neither the reference nor the pop-up changes.
void SelectionScene::ScorePopOpen(int ObjNo) {
    _refAdsPopObj = AdsObj.at(ObjNo);
    ScorePopUp->setActive(true);
}

void SelectionScene::ScorePopClose() { ScorePopUp->setActive(false); }

void SelectionScene::WatchAdsPopOpenForCoin() { WatchAdsPop->setActive(true); }

void SelectionScene::WatchAdsPopClose() { WatchAdsPop->setActive(false); }

}  // namespace noodle
