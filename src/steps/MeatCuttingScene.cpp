/*
 * Fills in the shared CuttingScene with the meat's settings: one constant board goes to both the
 * constructor and describe, so the running step and its described fields come from the same
 * values.
 */
#include "steps/MeatCuttingScene.h"

namespace noodle {

nk::RunStatic<nk::Ref<MeatCuttingScene>> MeatCuttingScene::instance;
nk::RunStatic<int> MeatCuttingScene::SelectedMeat{1};

namespace {

const CuttingScene::Board kMeatBoard{
    .fields = "Meat",
    .choose = "OnClickMeat",
    .choices = MeatCuttingScene::Meats,
    .choice = "meat",
    .chosen = &MeatCuttingScene::SelectedMeat,
    .strokes = &GameManager::MeatKnifeHitCountr,
    .listIn = {.x = 0, .y = 0, .time = 1, .ease = nk::Ease::linear, .local = true},
    .listOut = {.y = 0, .time = 1, .ease = nk::Ease::easeInBack, .local = true},
    .pieceX = -0.63f,
    .chooseSound = nullptr,
    .cutSound = false,  // the board says it
    .coins = 10,
    .needs = {"cut"},
};

}  // namespace

MeatCuttingScene::MeatCuttingScene() : CuttingScene(kMeatBoard) {}

// The instance is set before the base Awake runs, so anything called from there already finds this
// scene.
void MeatCuttingScene::Awake() {
    instance = this;
    CuttingScene::Awake();
}

void MeatCuttingScene::describe(nk::Describe<MeatCuttingScene>& d) { CuttingScene::describe(d, kMeatBoard); }

}  // namespace noodle
