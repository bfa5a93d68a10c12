// The journey in build.json is the order of a dish: every step's "next" and the pasta choice go on
// through it, the serving leads back to its start, and a copy of the assets with a shorter journey
// plays the shorter dish, autoplay included, with nothing rebuilt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "platform/core/World.h"
#include "shell/Journey.h"
#include "shell/splashScene.h"
#include "support/AssetsCopy.h"
#include "support/HeadlessWorld.h"

using testing_support::AssetsCopy;
using testing_support::HeadlessOptions;
using testing_support::HeadlessWorld;

namespace {

// Where the scene's own "next" (or the selection's pasta card) sends the child.
std::string nextFrom(HeadlessWorld& w, const std::string& scene, const std::string& call) {
    w->loadSceneNow(scene);
    w.step();
    if (scene == "Selection") w->sendMessage(w->find("SelectionController"), call, 1);
    else w->sendMessage(w->find("GameController"), call);
    w.step();
    EXPECT_EQ(w->sceneName(), "Loading") << scene << " " << call;
    return noodle::splashScene::NextSceneName;
}

}  // namespace

TEST(Journey, LeadsEveryStepToTheNextHomeToThePastaChoiceAndTheServingBackThere) {
    struct Case {
        const char* scene;
        const char* next;
    };
    const Case cases[] = {
        {"Selection", "MixingScene"},       {"MixingScene", "MakingScene"}, {"MakingScene", "FryScene"},
        {"FryScene", "VegetableCutScene"},  {"VegetableCutScene", "MeatCutScene"},
        {"MeatCutScene", "CookingScene"},   {"CookingScene", "TopingScene"}, {"TopingScene", "Selection"},
    };
    HeadlessWorld w;
    for (const Case& c : cases) {
        const bool choice = c.scene == std::string("Selection");
        EXPECT_EQ(nextFrom(w, c.scene, choice ? "LoadLevel" : "next"), c.next) << c.scene;
        if (!choice) {
            EXPECT_EQ(nextFrom(w, c.scene, "home"), "Selection") << c.scene;
        }
    }
    const noodle::Journey& journey = noodle::Journey::of(w.world());
    EXPECT_TRUE(journey.endsAt("TopingScene"));
    EXPECT_EQ(journey.after("Gallery"), "Selection") << "a scene off the journey leads to its start";
}

TEST(Journey, AStepLeftOutOfTheJourneyInACopyOfTheAssetsIsLeftOutOfTheDish) {
    AssetsCopy assets;
    nlohmann::json build = assets.read("build");
    build["journey"] = {"Selection", "MakingScene", "FryScene", "VegetableCutScene", "CookingScene", "TopingScene"};
    assets.write("build", build);
    HeadlessOptions options;
    options.assetsDir = assets.path();
    HeadlessWorld w(options);
    noodle::Autoplay player(std::nullopt);
    w->loadSceneNow("Selection");

    std::vector<std::string> scenes{"Selection"};
    for (int frame = 0; frame < 300 * 60 && !player.finished(); ++frame) {
        nk::Input input;
        player.drive(w.world(), input);
        w->setInput(input);
        w->step(HeadlessWorld::kStep);
        if (w->sceneName() != scenes.back() && w->sceneName() != "Loading") scenes.push_back(w->sceneName());
    }
    ASSERT_TRUE(player.finished());
    EXPECT_EQ(scenes, (std::vector<std::string>{"Selection", "MakingScene", "FryScene", "VegetableCutScene",
                                                "CookingScene", "TopingScene", "Selection"}));
    EXPECT_EQ(w.logLines().back(), "Autoplay: 1 dish(es) served; stopping");
    EXPECT_NE(player.report().find("dish 1: "), std::string::npos) << player.report();
}

TEST(Journey, AGoOnFromASceneOffTheJourneyGoesToItsStartAndSaysSo) {
    HeadlessWorld w;
    w->loadSceneNow("Gallery");
    noodle::Journey::goOn(w.world());
    EXPECT_TRUE(w.logged("Journey: 'Gallery' is not on the journey; going to 'Selection'"));
    EXPECT_EQ(noodle::splashScene::NextSceneName, "Selection");
}
