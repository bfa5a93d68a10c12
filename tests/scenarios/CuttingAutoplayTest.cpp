// Autoplay through the two cutting steps: a card of each list, then the knife in and out of the
// piece, stroke by stroke, until the step ends; the choices stay for the rest of the run.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/Autoplay.h"
#include "platform/prefs/PrefStore.h"
#include "shell/GameManager.h"
#include "steps/MeatCuttingScene.h"
#include "steps/VegCuttingScene.h"
#include "support/AutoplayRun.h"
#include "support/HeadlessWorld.h"

using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;
using testing_support::autoplay;

namespace {


// The number on the card autoplay tapped in the list `view`, from its log line.
int tappedCard(const HeadlessWorld& w, const std::string& view) {
    const std::string before = "Autoplay: taps card ", after = " of " + view;
    for (const std::string& line : w.logLines())
        if (line.rfind(before, 0) == 0 && line.size() > after.size() &&
            line.compare(line.size() - after.size(), after.size(), after) == 0)
            return std::stoi(line.substr(before.size()));
    return 0;
}

}  // namespace

TEST(AutoplayInProcess, CutsAVegetableAndAPieceOfMeatEightSlicesEachAndTheChoicesStay) {
    for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        HeadlessOptions options;
        options.seed = seed;
        HeadlessWorld w(options);
        noodle::Autoplay player(std::nullopt);
        w->loadSceneNow("VegetableCutScene");
        ASSERT_TRUE(autoplay(w, player, 180));
        EXPECT_EQ(w.logLines().back(), "Autoplay: 1 dish(es) served; stopping");
        EXPECT_EQ(w.countLogged("hit is::veg"), 9);
        EXPECT_EQ(w.countLogged("hit is::meat"), 9);
        EXPECT_EQ(w.countLogged("KnifeHitCountr Else9"), 2);
        EXPECT_EQ(w->prefs().getInt("TotalScore"), 15 + 10 + 18 + 2 + 2);  // the sauce and the table follow

        const int veg = tappedCard(w, "vegview"), meat = tappedCard(w, "meatview");
        EXPECT_GE(veg, 1);
        EXPECT_GE(meat, 1);
        EXPECT_EQ(noodle::VegCuttingScene::SelectedVegitable, veg);
        EXPECT_EQ(noodle::MeatCuttingScene::SelectedMeat, meat);

        // The next dish starts both cuts at slice 1, and the choices are still there.
        w->loadSceneNow("VegetableCutScene");
        EXPECT_EQ(noodle::GameManager::Instance().VegKnifeHitCountr, 1);
        w->loadSceneNow("MeatCutScene");
        EXPECT_EQ(noodle::GameManager::Instance().MeatKnifeHitCountr, 1);
        EXPECT_EQ(noodle::VegCuttingScene::SelectedVegitable, veg);
        EXPECT_EQ(noodle::MeatCuttingScene::SelectedMeat, meat);
    }
}
