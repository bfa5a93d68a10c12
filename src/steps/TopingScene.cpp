/*
 * Runs the serving step as two independent strands. The first is a chain: Awake sets the pasta's
 * picture and starts the main grid's slide, the slide's end calls SaltComes, and that hops the
 * shaker in and adds its dg; each SaltWorking ends by adding a dg again, which closes the loop for
 * the next salting. The second answers the buttons: a main-grid press picks a panel, and the three
 * Selected methods all go through dress.
 */
#include "steps/TopingScene.h"

#include <string>

#include "economy/ScoreHandling.h"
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

nk::RunStatic<nk::Ref<TopingScene>> TopingScene::instance;

namespace {

constexpr nk::Vec3 kSaltHome{-3.23f, -1.223f, 0};  // beside the dish, local to the shaker's parent
constexpr int kSaltingOrder = 7;                   // over the whole dish
constexpr int kCoins = 2;                          // a salting, and every topping choice
constexpr float kSubGridX = -630;                  // interface units: the left of the frame
}  // namespace

void TopingScene::describe(nk::Describe<TopingScene>& d) {
    d.choiceField("AllReadyPasta", &TopingScene::AllReadyPasta, SelectionScene::PastaShapes, SelectionScene::SelectedPastaType);
    d.field("SticksObj", &TopingScene::SticksObj);
    d.field("ReadyPastaObj", &TopingScene::ReadyPastaObj);
    d.field("BowlTypeObj", &TopingScene::BowlTypeObj);
    d.field("MintLeafObj", &TopingScene::MintLeafObj);
    d.field("SaltObj", &TopingScene::SaltObj);
    d.field("MainGrid", &TopingScene::MainGrid);
    d.field("SubItemGrid", &TopingScene::SubItemGrid);
    d.choiceField("TopingType", &TopingScene::TopingType, Choices);
    d.choiceField("LeafSprt", &TopingScene::LeafSprt, Choices);
    d.choiceField("SticksSprt", &TopingScene::SticksSprt, Choices);
    d.choiceField("BowlSprt", &TopingScene::BowlSprt, Choices);
    d.method("MainGridBtnClicked", &TopingScene::MainGridBtnClicked);
    d.method("SelectedLeaf", &TopingScene::SelectedLeaf);
    d.method("SelectedStick", &TopingScene::SelectedStick);
    d.method("SelectedBowl", &TopingScene::SelectedBowl);
    // The grid's tween calls this one by its string, so the name here and the onComplete in
    // AssignSelectedSprites must change together.
    d.method("SaltComes", &TopingScene::SaltComes);
    d.method("SaltWorking", &TopingScene::SaltWorking);
    StepController::describe(d);
    d.needs({"btn2"});
}

void TopingScene::Awake() {
    instance = this;
    AssignSelectedSprites();
}

void TopingScene::AssignSelectedSprites() {
    // at() throws when the list has no entry for the chosen shape, where plain indexing would read
    // past its end.
    rendererOf(ReadyPastaObj.get())->sprite = AllReadyPasta.at(SelectionScene::SelectedPastaType);
    nk::Tween::MoveTo(MainGrid.get(), {.x = 0,
                                       .y = 0,
                                       .time = 1,
                                       .ease = nk::Ease::easeOutBounce,
                                       .local = true,
                                       .onComplete = "SaltComes",
                                       .onCompleteTarget = &object()});
}

nk::Sequence TopingScene::SaltComes() {
    hopTo(SaltObj.get(), kSaltHome);
    co_await nk::Wait(1);
    AddDgSalt();
}

// No hand hint: the shaker is one thing among the grid's many to try.
void TopingScene::AddDgSalt() { SaltObj->addComponent<dg>(); }

// Not a coroutine itself: the shaker is placed and brought to the front at the call, and
// pourWorking's sequence is handed back. No `fills` is given, so no layer grows, and the hop keeps
// its default height of 2. Coins and the new dg come after 1 + 2 + 1 + 1 = 5 s; settle matches the
// 1 s hop, so the shaker is home by then.
nk::Sequence TopingScene::SaltWorking() {
    nk::Object* shaker = SaltObj.get();
    shaker->setLocalPosition({-1.72f, 0.81f, 0});
    rendererOf(shaker)->sortingOrder = kSaltingOrder;
    return pourWorking({.item = shaker,
                        .tilt = -120,
                        .pouring = 2,
                        .home = kSaltHome,
                        .settle = 1,
                        .coins = kCoins,
                        .then = [this] { AddDgSalt(); }});
}

void TopingScene::MainGridBtnClicked(int ClickedBtnNo) {
    nk::Tween::MoveTo(SubItemGrid.get(), {.x = kSubGridX, .time = 1, .ease = nk::Ease::easeOutBounce, .local = true});
    // Button 2 activates panel 2 and deactivates 1 and 3. A number outside 1..3 leaves the panels
    // as they are, yet the grid still slides in and the presentation still runs.
    if (ClickedBtnNo >= 1 && ClickedBtnNo <= Choices)
        for (int kind = 1; kind <= Choices; ++kind) TopingType.at(size_t(kind))->setActive(kind == ClickedBtnNo);
    endscene();
}

void TopingScene::dress(nk::Object* part, const std::vector<nk::Sprite>& pictures, int number, const char* kind) {
    // Checked before the sound and the coins, so a wrong number earns nothing and only leaves a
    // log line such as "no leaf 4".
    if (number < 1 || number > Choices) {
        world().log(std::string("no ") + kind + " " + std::to_string(number));
        return;
    }
    playSound(world(), "btn2");
    addScore(kCoins);
    // The number is the index itself, so choice 3 reads the fourth entry.
    rendererOf(part)->sprite = pictures[size_t(number)];
}

void TopingScene::SelectedLeaf(int LeafNo) { dress(MintLeafObj.get(), LeafSprt, LeafNo, "leaf"); }
void TopingScene::SelectedStick(int StickNo) { dress(SticksObj.get(), SticksSprt, StickNo, "sticks"); }
void TopingScene::SelectedBowl(int BowlNo) { dress(BowlTypeObj.get(), BowlSprt, BowlNo, "bowl"); }

}  // namespace noodle
