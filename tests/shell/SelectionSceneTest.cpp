/*
 * Drives the pasta selection screen in a headless world and checks what a choice leaves behind.
 * Selection loads the scene, and taps or messages sent to its controller then act on it. The tests
 * read the result from static members of SelectionScene and splashScene, and from the world's
 * scene name, which shows Loading once a card or home is tapped.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/MenuPlayer.h"
#include "shell/SelectionScene.h"
#include "shell/splashScene.h"

using noodle::SelectionScene;
using testing_support::MenuPlayer;

namespace {

// The selection screen, tapped like the menu.
struct Selection : MenuPlayer {
    void open() {
        w->loadSceneNow("Selection");
        w.step();
    }
    nk::Object* controller() { return find("SelectionController"); }
    // The locked shapes opened beforehand, as a child who has bought them finds them.
    void unlockEveryShape() {
        // The locks are saved as 1 in the prefs, so this has to run before open() for the scene to
        // load with them opened.
        for (const char* lock : {"LockPasta5", "LockPasta6"}) w->prefs().setInt(lock, 1);
    }
};

}  // namespace

TEST(SelectionScene, EachPastaCardChoosesItsShapeAndGoesOnToTheMixingStep) {
    for (int shape = 1; shape <= 6; ++shape) {
        SCOPED_TRACE(shape);
        Selection s;
        // The choice is static, yet it must read 1 again in each new world: the shape tapped in
        // the previous round may not leak into this one.
        EXPECT_EQ(SelectionScene::SelectedPastaType, 1);  // before any choice
        s.unlockEveryShape();
        s.open();
        EXPECT_EQ(SelectionScene::instance.get(), s.controller()->getComponent<SelectionScene>());
        s.tap("card" + std::to_string(shape));
        EXPECT_EQ(SelectionScene::SelectedPastaType, shape);
        EXPECT_EQ(noodle::splashScene::NextSceneName, "MixingScene");
        EXPECT_EQ(s.w->sceneName(), "Loading");
    }
}

TEST(SelectionScene, TheChoiceIsKeptAcrossTheCookingStepsAndAReturnHere) {
    Selection s;
    s.unlockEveryShape();
    s.open();
    s.tap("card3");
    for (const char* scene : {"MixingScene", "Selection", "MainMenu", "Selection"}) {
        s.w->loadSceneNow(scene);
        s.w.advanceSeconds(1);
        EXPECT_EQ(SelectionScene::SelectedPastaType, 3) << scene;
    }
    s.tap("card5");
    EXPECT_EQ(SelectionScene::SelectedPastaType, 5);
}

TEST(SelectionScene, HomeGoesBackToTheMenuAndKeepsTheChoice) {
    Selection s;
    s.open();
    // Shape 4 has no lock, so nothing is unlocked here.
    s.w->sendMessage(s.controller(), "LoadLevel", 4);
    s.w.step();
    s.open();
    s.tap("home");
    EXPECT_EQ(noodle::splashScene::NextSceneName, "MainMenu");
    EXPECT_EQ(s.w->sceneName(), "Loading");
    EXPECT_EQ(SelectionScene::SelectedPastaType, 4);
}

TEST(SelectionScene, ThePopUpsOpenAndCloseOnTheirOwnAndTheLastCoinPopUpNamesItsItem) {
    Selection s;
    s.open();
    EXPECT_FALSE(s.shown("ScorePopUp"));
    EXPECT_FALSE(s.shown("WatchAdsPop"));
    // The item sent last wins: after 2, 5 and 1 the reference points to card1.
    for (int item : {2, 5, 1}) s.w->sendMessage(s.controller(), "ScorePopOpen", item);
    EXPECT_EQ(SelectionScene::_refAdsPopObj.get(), s.find("card1"));
    s.w->sendMessage(s.controller(), "WatchAdsPopOpenForCoin");
    EXPECT_TRUE(s.shown("ScorePopUp"));
    EXPECT_TRUE(s.shown("WatchAdsPop"));

    s.tap("WatchAdsPop_close");
    EXPECT_TRUE(s.shown("ScorePopUp"));
    EXPECT_FALSE(s.shown("WatchAdsPop"));
    s.tap("ScorePopUp_close");
    EXPECT_FALSE(s.shown("ScorePopUp"));
    EXPECT_EQ(SelectionScene::_refAdsPopObj.get(), s.find("card1"));
}
