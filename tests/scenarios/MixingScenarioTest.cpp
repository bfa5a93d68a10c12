// A child plays the mixing step with one finger: waits for the hand, drags what it points at into the
// bowl, and taps "next" when it comes. What the child would see is checked on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/rightarrow.h"
#include "platform/ads/AdsSdk.h"
#include "platform/render/TextLabel.h"
#include "shell/SelectionScene.h"
#include "shell/splashScene.h"
#include "steps/MixingStep.h"

using testing_support::MixingStep;

namespace {

const std::vector<std::string> kOrder{"milk", "flour", "water", "egg", "salt", "mixer"};

void tap(MixingStep& m, const std::string& name) {
    m.w.pressAt(MixingStep::centre(m.find(name)));
    m.w.advanceFrames(6);
    m.w.release();
    m.w.advanceFrames(6);
}

std::string coinLabel(MixingStep& m) { return m.find("score")->getComponent<nk::TextLabel>()->text; }

// Steps until the hand shows; false when it does not within `seconds`.
bool waitForTheHand(MixingStep& m, double seconds = 15) {
    for (int frames = 0; frames < int(seconds * 60); ++frames, m.w.step())
        if (m.hintShown("handind")) return true;
    return false;
}

// Steps until the named scene is loaded.
bool waitForScene(MixingStep& m, const std::string& scene, double seconds = 10) {
    for (int frames = 0; frames < int(seconds * 60); ++frames, m.w.step())
        if (m.w->sceneName() == scene) return true;
    return false;
}

// Drops each item when the hand points at it, then taps "next" once it has come.
void mixTheDough(MixingStep& m) {
    int coins = m.coins();
    for (const std::string& expected : kOrder) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(waitForTheHand(m));
        nk::Object* item = m.draggable();
        ASSERT_EQ(item, m.item(expected));
        // The hand points at the item that is ready.
        EXPECT_LT(nk::distance(m.find("handind")->position(), MixingStep::centre(item)), 1.8f);
        ASSERT_TRUE(m.dropIntoBowl(expected));
        EXPECT_TRUE(m.w.logged("hit is::" + expected));
        EXPECT_EQ(m.draggable(), nullptr);  // nothing else can be dragged while it works
        if (expected == "mixer") {
            while (!m.w.logged("Scene Complete")) m.w.step();
        } else {
            ASSERT_TRUE(waitForTheHand(m));
        }
        coins += expected == "mixer" ? 15 : 2;
        EXPECT_EQ(coinLabel(m), std::to_string(coins));
    }
    m.w.advanceSeconds(4);
    EXPECT_EQ(m.find("EndScene")->localScale().x, 1);
    ASSERT_TRUE(m.find("next")->getComponent<noodle::rightarrow>());
    tap(m, "next");
    EXPECT_EQ(noodle::splashScene::NextSceneName, "MakingScene");
}

}  // namespace

TEST(ScenarioMixing, AChildMixesTheDoughItemByItemAndEarnsTwentyFiveCoins) {
    MixingStep m;
    m.open();
    EXPECT_EQ(coinLabel(m), "0");
    ASSERT_NO_FATAL_FAILURE(mixTheDough(m));
    EXPECT_EQ(m.w->sceneName(), "Loading");
    EXPECT_EQ(m.w->prefs().getInt("TotalScore"), 25);

    std::vector<std::string> story;
    for (auto& line : m.w.logLines())
        if (line.rfind("hit is::", 0) == 0 || line == "Scene Complete") story.push_back(line);
    const std::vector<std::string> expected{"hit is::milk", "hit is::flour", "hit is::water", "hit is::egg",
                                            "hit is::salt",  "hit is::mixer", "Scene Complete"};
    EXPECT_EQ(story, expected);
}

TEST(ScenarioMixing, FromTheMenuThroughTheSelectionIntoTheMixingStepWithTheChosenPasta) {
    MixingStep m;
    m.w->ads().setSimulation({.latency = 0, .fill = 0});  // no full-screen ad in the way
    m.w->prefs().setInt("RateUsPanel", 1);              // nor the rate-us panel
    m.w->prefs().setInt("TotalScore", 7);
    m.w->loadSceneNow("Boot");
    ASSERT_TRUE(waitForScene(m, "MainMenu"));
    m.w.advanceSeconds(0.5);
    tap(m, "play");
    ASSERT_TRUE(waitForScene(m, "Selection"));
    m.w.advanceSeconds(0.5);
    EXPECT_EQ(noodle::SelectionScene::SelectedPastaType, 1);
    tap(m, "card2");
    ASSERT_TRUE(waitForScene(m, "MixingScene"));
    EXPECT_EQ(noodle::SelectionScene::SelectedPastaType, 2);
    EXPECT_EQ(coinLabel(m), "7");
    ASSERT_NO_FATAL_FAILURE(mixTheDough(m));
    EXPECT_EQ(m.w->prefs().getInt("TotalScore"), 32);
}

// "next" after the mixing step leads on into the dough-making step, where the coins carry on.
TEST(ScenarioMixing, NextLeadsIntoTheDoughMakingStep) {
    MixingStep m;
    m.open();
    ASSERT_NO_FATAL_FAILURE(mixTheDough(m));
    ASSERT_TRUE(waitForScene(m, "MakingScene"));
    EXPECT_EQ(coinLabel(m), "25");
}
