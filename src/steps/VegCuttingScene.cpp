/*
 * Sets up the shared CuttingScene for vegetables. One constant board goes to both the constructor
 * and describe, so the running scene and its described fields work from the same settings. The
 * board holds pointers to the choice and the stroke counter, not copies of them.
 */
#include "steps/VegCuttingScene.h"

namespace noodle {

nk::RunStatic<nk::Ref<VegCuttingScene>> VegCuttingScene::instance;
nk::RunStatic<int> VegCuttingScene::SelectedVegitable{1};

namespace {

// The list stands in the interface canvas's units.
const CuttingScene::Board kVegetableBoard{
    .fields = "Veg",
    .choose = "OnClickVeg",
    .choices = VegCuttingScene::Vegetables,
    .choice = "vegetable",
    .chosen = &VegCuttingScene::SelectedVegitable,
    .strokes = &GameManager::VegKnifeHitCountr,
    .listIn = {.x = 630, .time = 1, .ease = nk::Ease::linear, .local = true},
    .listOut = {.y = 0, .time = 1, .ease = nk::Ease::easeInBack, .local = true},
    .pieceX = -0.55f,
    .chooseSound = "btn2",
    .cutSound = true,
    .coins = 15,
    .needs = {"btn2", "cut"},
};

}  // namespace

VegCuttingScene::VegCuttingScene() : CuttingScene(kVegetableBoard) {}

void VegCuttingScene::Awake() {
    // Set before the base's Awake, so `instance` already holds this controller while that runs.
    instance = this;
    CuttingScene::Awake();
}

void VegCuttingScene::describe(nk::Describe<VegCuttingScene>& d) { CuttingScene::describe(d, kVegetableBoard); }

}  // namespace noodle
