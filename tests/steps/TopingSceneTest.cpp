#include <gtest/gtest.h>

#include <string>

#include "effects/rightarrow.h"
#include "interaction/StepComplete.h"
#include "interaction/dg.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/SelectionScene.h"
#include "shell/splashScene.h"
#include "steps/MeatCuttingScene.h"
#include "steps/VegCuttingScene.h"
#include "support/StepDriver.h"

using testing_support::StepDriver;

namespace {

constexpr int kSaltingFrames = 300;  // 1 + 2 + 1 + 1 s from the shaker reaching the bowl to its coins

struct TableStep : StepDriver {
    using StepDriver::StepDriver;

    void open() { StepDriver::open("TopingScene"); }
    bool salt() { return dropOn(find("salt"), "bowl"); }
    std::string spriteOf(const std::string& name) {
        const nk::Sprite s = find(name)->getComponent<nk::SpriteRenderer>()->sprite;
        return s ? w->sprites().name(s.id) : "";
    }
    int arrowsOnNext() {
        int n = 0;
        for (const auto& c : find("next")->components())
            if (dynamic_cast<noodle::rightarrow*>(c.get())) ++n;
        return n;
    }
    // Taps a main-grid tab, then waits for the second grid's slide and next's to end.
    void openPanel(const std::string& tab) {
        tap(tab);
        advanceSeconds(1.2);
    }
};

void expectAt(nk::Object* o, float x, float y) {
    EXPECT_NEAR(o->localPosition().x, x, 1e-3) << o->name();
    EXPECT_NEAR(o->localPosition().y, y, 1e-3) << o->name();
}

}  // namespace

TEST(TopingScene, TheGridSlidesInThenTheShakerHopsInAndIsReadyTwoSecondsAfterTheStart) {
    TableStep t;
    t.open();
    const uint64_t opened = t.frame();
    while (t.frame() < opened + 119) {
        ASSERT_EQ(t.draggable(), nullptr) << "frame " << t.frame();
        t.w.step();
    }
    expectAt(t.find("maingrid"), 0, 0);
    t.w.step();
    EXPECT_EQ(t.draggable(), t.find("salt"));
    expectAt(t.find("salt"), -3.23f, -1.223f);
    EXPECT_EQ(t.find("next")->localPosition().x, 14) << "next waits for the first grid press";
}

// The dish shows its own pasta, vegetable and meat: the first of each when nothing was chosen.
TEST(TopingScene, TheDishShowsThePastaVegetableAndMeatChosenForIt) {
    struct Case {
        int pasta, vegetable, meat;  // 0: no choice made in this run
        const char *pastaLook, *vegLook, *meatLook;
    } cases[] = {{0, 0, 0, "ready_pasta_1", "veg_carrot_slice", "meat_sausage_slice"},
                 {5, 2, 3, "ready_pasta_5", "veg_cucumber_slice", "meat_salami_slice"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pastaLook);
        TableStep t;
        if (c.pasta) noodle::SelectionScene::SelectedPastaType = c.pasta;
        if (c.vegetable) noodle::VegCuttingScene::SelectedVegitable = c.vegetable;
        if (c.meat) noodle::MeatCuttingScene::SelectedMeat = c.meat;
        t.open();
        EXPECT_EQ(t.spriteOf("ready_pasta"), c.pastaLook);
        EXPECT_EQ(t.spriteOf("dishveg1"), c.vegLook);
        EXPECT_EQ(t.spriteOf("dishmeat2"), c.meatLook);
    }
}

// A salting gives its 2 coins at its very end; the shaker comes home ready to salt again, as often as
// the child likes.
TEST(TopingScene, EachSaltingGivesTwoCoinsFiveSecondsAfterTheShakerReachedTheBowlAndCanBeRepeated) {
    TableStep t;
    t.open();
    for (int salting = 1; salting <= 3; ++salting) {
        SCOPED_TRACE(salting);
        ASSERT_TRUE(t.waitUntilDraggable(t.find("salt")));
        ASSERT_TRUE(t.salt());
        const uint64_t hit = t.hitFrame;
        nk::Object* shaker = t.find("salt");
        EXPECT_EQ(shaker->getComponent<noodle::dg>(), nullptr) << "no second salting while this one runs";
        while (t.frame() < hit + 1) t.w.step();
        expectAt(shaker, -1.72f, 0.81f);
        EXPECT_EQ(StepDriver::sortingOrder(shaker), 7);
        while (t.frame() < hit + kSaltingFrames - 1) t.w.step();
        EXPECT_EQ(t.coins(), 2 * (salting - 1));
        t.w.step();
        EXPECT_EQ(t.coins(), 2 * salting);
        EXPECT_NE(shaker->getComponent<noodle::dg>(), nullptr);
        EXPECT_NE(shaker->getComponent<nk::BoxCollider>(), nullptr) << "its grip stays";
        expectAt(shaker, -3.23f, -1.223f);
    }
    EXPECT_EQ(t.w.countLogged("hit is::salt"), 3);
}

// Each tab opens its own panel and runs the whole presentation again; a number without a panel still
// slides the second grid and runs it.
TEST(TopingScene, EveryMainGridPressOpensItsPanelAndOffersNextAgainWithOneMoreArrow) {
    TableStep t;
    t.open();
    t.advanceSeconds(2);
    const char* panels[] = {nullptr, "panel_leaf", "panel_sticks", "panel_bowl"};
    const int presses[] = {2, 1, 9, 3, 3};  // 9: no such kind
    int arrows = 0, shown = 0;
    for (int number : presses) {
        SCOPED_TRACE(number);
        if (number <= 3) {
            t.openPanel(number == 1 ? "tab_leaf" : number == 2 ? "tab_sticks" : "tab_bowl");
            shown = number;
        } else {
            t.w->sendMessage(t.find("GameController"), "MainGridBtnClicked", number);
            t.advanceSeconds(1.2);
        }
        for (int kind = 1; kind <= 3; ++kind) EXPECT_EQ(t.find(panels[kind])->activeSelf(), kind == shown) << kind;
        EXPECT_NEAR(t.find("subgrid")->localPosition().x, -630, 1e-3);
        const float x = t.find("next")->localPosition().x;  // the arrow nudges it up to 0.2 to the left
        EXPECT_TRUE(x >= noodle::StepComplete::kStepNextX - 0.2f - 1e-3f &&
                    x <= noodle::StepComplete::kStepNextX + 1e-3f)
            << x;
        EXPECT_NEAR(t.find("next")->localPosition().y, -2.29f, 1e-3) << "lower than in the other steps";
        EXPECT_EQ(t.arrowsOnNext(), ++arrows);
    }
    t.tap("next");
    EXPECT_EQ(noodle::splashScene::NextSceneName, "Selection");
    EXPECT_EQ(t.w->sceneName(), "Loading");
}

// Every press of a choice adds 2 coins, the same choice again too, and shows it on the dish.
TEST(TopingScene, EveryToppingPressAddsTwoCoinsAndShowsOnTheDish) {
    struct Kind {
        const char *tab, *card, *part, *picture;
    } kinds[] = {{"tab_leaf", "leaf_card", "leaf", "leaf_"},
                 {"tab_sticks", "sticks_card", "sticks", "sticks_"},
                 {"tab_bowl", "serve_bowl_card", "bowl", "serve_bowl_"}};
    TableStep t;
    t.open();
    t.advanceSeconds(2);
    int coins = 0;
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.part);
        t.openPanel(k.tab);
        for (int choice : {3, 2, 2}) {
            t.tap(k.card + std::to_string(choice));
            t.advanceSeconds(0.3);  // the card's pressed look, before it takes another press
            EXPECT_EQ(t.coins(), coins += 2);
            EXPECT_EQ(t.spriteOf(k.part), k.picture + std::to_string(choice));
        }
    }
    EXPECT_EQ(t.w->prefs().getInt("TotalScore"), 18);

    t.w->sendMessage(t.find("GameController"), "SelectedLeaf", 4);  // no button passes it
    EXPECT_EQ(t.coins(), 18);
    EXPECT_EQ(t.spriteOf("leaf"), "leaf_2");
    EXPECT_TRUE(t.w.logged("no leaf 4"));
}

TEST(TopingScene, HomeLeadsBackToTheSelection) {
    TableStep t;
    t.open();
    t.advanceSeconds(1);
    t.tap("home");
    EXPECT_EQ(noodle::splashScene::NextSceneName, "Selection");
    EXPECT_EQ(t.w->sceneName(), "Loading");
}
