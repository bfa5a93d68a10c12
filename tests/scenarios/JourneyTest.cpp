// The journey in build.json is the order of a dish: every step's "next" and the pasta choice go on
// through it, the serving leads back to its start, and a copy of the assets with a shorter journey
// plays the shorter dish, autoplay included, with nothing rebuilt.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "shell/Journey.h"
#include "shell/splashScene.h"
#include "support/AssetsCopy.h"
#include "support/GameBinary.h"
#include "support/HeadlessWorld.h"

using testing_support::AssetsCopy;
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

// The journey of a copy of the assets without the mixing and the meat cutting step.
void leaveOutMixingAndMeat(const AssetsCopy& assets) {
    nlohmann::json build = assets.read("build");
    build["journey"] = {"Selection", "MakingScene", "FryScene", "VegetableCutScene", "CookingScene", "TopingScene"};
    assets.write("build", build);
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

TEST(Journey, TheGameBinaryPlaysTheShorterDishOfACopyOfTheAssetsWithAStepLeftOut) {
    AssetsCopy assets;
    leaveOutMixingAndMeat(assets);
    testing_support::TempDir data;
    const auto r = testing_support::runGameBinary("--headless --autoplay --seconds 400 --assets '" + assets.path() +
                                                  "' --data-dir '" + data.path() + "/store' --log /dev/null --trace '" +
                                                  data.path() + "/trace.jsonl'");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("dish 1: "), std::string::npos) << r.output;
    std::vector<std::string> dish;  // the scenes from the pasta choice on, the loading screens aside
    std::ifstream trace(data.path() + "/trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] != "scene_loaded") continue;
        const std::string scene = event["scene"];
        if (scene == "Selection" || !dish.empty()) dish.push_back(scene);
    }
    std::erase(dish, "Loading");
    ASSERT_GE(dish.size(), 7u);
    dish.resize(7);
    EXPECT_EQ(dish, (std::vector<std::string>{"Selection", "MakingScene", "FryScene", "VegetableCutScene",
                                              "CookingScene", "TopingScene", "Selection"}));
}

TEST(Journey, AGoOnFromASceneOffTheJourneyGoesToItsStartAndSaysSo) {
    HeadlessWorld w;
    w->loadSceneNow("Gallery");
    noodle::Journey::goOn(w.world());
    EXPECT_TRUE(w.logged("Journey: 'Gallery' is not on the journey; going to 'Selection'"));
    EXPECT_EQ(noodle::splashScene::NextSceneName, "Selection");
}
