// A new cooking step made by the recipe in docs/ARCHITECTURE.md alone, in a copy of the assets: a
// controller, its drop target, its scene file, this test and one line in the journey (with its name
// in the build's scenes). Nothing else is touched: the mixing step's "next" leads into it, its own
// "next" goes on to the dough step, and autoplay plays it.
#include <gtest/gtest.h>

#include "app/autoplay/Autoplay.h"
#include "interaction/DropTarget.h"
#include "interaction/ReadyItem.h"
#include "platform/core/World.h"
#include "platform/message/ComponentRegistry.h"
#include "shell/splashScene.h"
#include "steps/StepController.h"
#include "steps/StepMoves.h"
#include "support/AssetsCopy.h"
#include "support/StepDriver.h"

namespace {

using namespace noodle;

// 1. The controller: the potato is readied, dropped into the pot it hops in, 5 coins, the banner.
class PeelingScene : public StepController {
public:
    static nk::RunStatic<nk::Ref<PeelingScene>> instance;
    nk::Ref<nk::Object> Potato;

    void Start() override {
        instance = this;
        makeReady(world(), Potato.get());
    }

    nk::Sequence PotatoWorking() {
        step::hopTo(Potato.get(), {0, -0.6f, 0});
        co_await nk::Wait(1);
        step::addScore(5);
        world().log("Scene Complete");
        StepComplete::popBanner(*this);
    }

    static void describe(nk::Describe<PeelingScene>& d) {
        d.field("Potato", &PeelingScene::Potato);
        d.method("PotatoWorking", &PeelingScene::PotatoWorking);
        StepController::describe(d);
        d.needs({"handind"});
    }
};
nk::RunStatic<nk::Ref<PeelingScene>> PeelingScene::instance;

// 2. Its drop target.
class PotTriger : public DropTargetFor<PeelingScene> {
protected:
    Routes routes() const override { return {{"potato", &PeelingScene::PotatoWorking}}; }
};

// 3. Its scene file, and the line in the journey.
const char* kScene = R"({"objects": [
    {"name": "Main Camera", "components": [{"type": "Camera"}]},
    {"name": "bg_kitchen", "components": [{"type": "SpriteRenderer", "sprite": "bg_kitchen", "sortingOrder": -10}]},
    {"name": "GameController", "components": [{"type": "PeelingScene", "Potato": "potato"}]},
    {"name": "pot", "position": [0, -1], "components": [{"type": "SpriteRenderer", "sprite": "bowl_back"},
        {"type": "BoxCollider", "size": [3, 1.5, 1], "isTrigger": true}, {"type": "PotTriger"}]},
    {"name": "potato", "tag": "potato", "position": [4, -1], "components": [{"type": "SpriteRenderer", "sprite": "egg",
        "sortingOrder": 9}, {"type": "BoxCollider", "size": [1, 1, 1]}]},
    {"name": "handind", "position": [4, 0.5], "components": [{"type": "SpriteRenderer", "sprite": "hand",
        "sortingOrder": 60, "enabled": false}]},
    {"include": "shared/step"}
]})";

class ExtraStep : public ::testing::Test {
protected:
    void SetUp() override {
        nk::ComponentRegistry::instance().add<PeelingScene>("PeelingScene");
        nk::ComponentRegistry::instance().add<PotTriger>("PotTriger");
        assets.write("PeelingScene", nlohmann::json::parse(kScene));
        nlohmann::json build = assets.read("build");
        build["scenes"].push_back("PeelingScene");
        build["journey"].insert(build["journey"].begin() + 2, "PeelingScene");  // after the mixing step
        assets.write("build", build);
        options.assetsDir = assets.path();
    }
    testing_support::AssetsCopy assets;
    testing_support::HeadlessOptions options;
};

}  // namespace

// 4. Its test.
TEST_F(ExtraStep, PlaysByHandBetweenTheMixingAndTheDoughStep) {
    testing_support::StepDriver s(options);
    s.open("PeelingScene");
    ASSERT_TRUE(s.waitUntilDraggable(s.find("potato")));
    EXPECT_TRUE(s.hintShown("handind"));
    ASSERT_TRUE(s.dropOn(s.find("potato"), "pot"));
    s.advanceSeconds(1.1);
    EXPECT_EQ(s.coins(), 5);
    s.advanceSeconds(4);  // the banner, then "next" slides in
    s.tap("next");
    EXPECT_EQ(s.w->sceneName(), "Loading");
    EXPECT_EQ(splashScene::NextSceneName, "MakingScene");

    testing_support::StepDriver before(options);
    before.open("MixingScene");
    before.w->sendMessage(before.find("GameController"), "next");
    EXPECT_EQ(splashScene::NextSceneName, "PeelingScene");
}

TEST_F(ExtraStep, AutoplayPlaysItWithNothingNew) {
    testing_support::HeadlessWorld w(options);
    Autoplay player(std::nullopt);
    w->loadSceneNow("PeelingScene");
    for (int frame = 0; frame < 60 * 60 && w->sceneName() != "MakingScene"; ++frame) {
        nk::Input input;
        player.drive(w.world(), input);
        w->setInput(input);
        w->step(testing_support::HeadlessWorld::kStep);
    }
    EXPECT_EQ(w->sceneName(), "MakingScene");
    EXPECT_TRUE(w.logged("hit is::potato"));
}
