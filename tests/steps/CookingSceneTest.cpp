#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "interaction/HintHand.h"
#include "interaction/StepComplete.h"
#include "interaction/TouchButton.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneLoader.h"
#include "shell/splashScene.h"
#include "steps/CookingScene.h"
#include "steps/MeatCuttingScene.h"
#include "steps/VegCuttingScene.h"
#include "support/SceneFolder.h"
#include "support/StepDriver.h"

using testing_support::StepDriver;

namespace {

// How long each item's work lasts, from the frame the pan takes it to the frame the next turn comes.
constexpr int kOilFrames = 342;    // 1 + 3.2 + 1 + 0.5 s
constexpr int kPlateFrames = 210;  // 1 + 1 + 1 + 0.5 s
constexpr int kSaltFrames = 270;   // 1 + 2 + 1 + 0.5 s
constexpr int kSpoonFrames = 270;  // 1 + 1 + 2 + 0.5 s
constexpr int kSlices = 8;

struct SauceStep : StepDriver {
    using StepDriver::StepDriver;

    void open() { StepDriver::open("CookingScene"); }
    bool dropIntoPan(const std::string& item) { return dropOn(find(item), "pan"); }
    bool ready(const std::string& item, double seconds = 15) { return waitUntilDraggable(find(item), seconds); }

    // Every item not yet in the pan in turn, the stove lit before the spoon, up to (not including)
    // `stopAt`; past the spoon, to the end of the step.
    void playUntil(const std::string& stopAt) {
        for (const char* item : {"oil", "plate_veg", "plate_meat", "salt", "spoon"}) {
            if (!find(item)->getComponent<nk::BoxCollider>()) continue;  // the pan has had it
            if (std::string(item) == "spoon") {
                advanceSeconds(5);  // the salt is done
                tap("stovebtn");
            }
            ASSERT_TRUE(ready(item)) << item;
            if (item == stopAt) return;
            ASSERT_TRUE(dropIntoPan(item)) << item;
        }
        advanceSeconds(5);
    }

    nk::SpriteRenderer* renderer(const std::string& name) { return find(name)->getComponent<nk::SpriteRenderer>(); }
    std::string spriteOf(const std::string& name) {
        const nk::Sprite s = renderer(name)->sprite;
        return s ? w->sprites().name(s.id) : "";
    }
    float alphaOf(const std::string& name) { return renderer(name)->color.a; }
    bool animating(const std::string& name) { return find(name)->getComponent<nk::SpriteAnimation>()->enabled(); }
};

std::string slice(const char* plate, int i) { return plate + std::to_string(i); }

// Steps until `frame`, checking on the way that nothing is draggable and the coins stand still.
void idleUntil(SauceStep& s, uint64_t frame, int coins) {
    while (s.frame() < frame) {
        ASSERT_EQ(s.draggable(), nullptr) << "frame " << s.frame();
        ASSERT_EQ(s.coins(), coins) << "frame " << s.frame();
        s.w.step();
    }
}

}  // namespace

// The whole step on its clock: the order, the moment each next turn comes and the coins with it.
TEST(CookingScene, EachTurnComesExactlyWhenThePreviousItemIsDoneWithItsCoins) {
    SauceStep s;
    s.open();
    const uint64_t opened = s.frame();
    ASSERT_NO_FATAL_FAILURE(idleUntil(s, opened + 180, 0));  // 0.5 s, then five hops half a second apart
    EXPECT_EQ(s.draggable(), s.find("oil"));
    EXPECT_TRUE(s.hintShown("ind1"));

    struct Turn {
        const char* item;
        int frames;
        int coins;         // given as the work ends
        const char* next;  // draggable then; none: the stove button's turn, or the end
    };
    const Turn turns[] = {{"oil", kOilFrames, 2, "plate_veg"},
                          {"plate_veg", kPlateFrames, 2, "plate_meat"},
                          {"plate_meat", kPlateFrames, 2, "salt"},
                          {"salt", kSaltFrames, 2, nullptr},
                          {"spoon", kSpoonFrames, 10, nullptr}};  // nothing for the spoon, 10 for the sauce
    int coins = 0;
    for (size_t turn = 0; turn < std::size(turns); ++turn) {
        const Turn& t = turns[turn];
        SCOPED_TRACE(t.item);
        if (std::string(t.item) == "spoon") {
            EXPECT_FALSE(s.dropIntoPan("spoon")) << "not before the stove is lit";
            s.tap("stovebtn");
            EXPECT_EQ(s.coins(), coins) << "no coins for lighting the stove";
            ASSERT_TRUE(s.ready("spoon", 0));
        } else if (std::string(t.item) == "salt") {
            s.tap("stovebtn");
            EXPECT_FALSE(s.animating("fire")) << "the stove waits for the salt";
        }
        if (turn + 1 < std::size(turns)) {  // the one after this: still out of turn
            EXPECT_FALSE(s.dropIntoPan(turns[turn + 1].item)) << turns[turn + 1].item << " out of turn";
        }
        ASSERT_TRUE(s.dropIntoPan(t.item));
        ASSERT_NO_FATAL_FAILURE(idleUntil(s, s.hitFrame + t.frames - 1, coins));
        s.w.step();
        coins += t.coins;
        EXPECT_EQ(s.coins(), coins);
        EXPECT_EQ(s.draggable(), t.next ? s.find(t.next) : nullptr);
    }
    EXPECT_EQ(coins, 18);
    EXPECT_TRUE(s.w.logged("level Complete"));
    EXPECT_EQ(s.w->prefs().getInt("TotalScore"), 18);
    s.advanceSeconds(3.5);  // the banner pops after 1.5 s in 1 s, then next slides in for 1 s
    EXPECT_NEAR(s.find("next")->localPosition().x, noodle::StepComplete::kStepNextX, 1e-4);
    EXPECT_NEAR(s.find("next")->localPosition().y, -1.62f, 1e-4);
}

// The looks come from the two cuts as they stand when the scene loads: slice 1 when nothing was cut.
TEST(CookingScene, TheSlicesShowTheVegetableAndTheMeatCutLastChosenAnewOnEveryLoad) {
    struct Case {
        int vegetable, meat;  // 0: not cut in this run
        const char *vegLook, *meatLook;
    } cases[] = {{0, 0, "veg_carrot_slice", "meat_sausage_slice"},
                 {3, 2, "veg_eggplant_slice", "meat_ham_slice"},
                 {4, 3, "veg_pepper_slice", "meat_salami_slice"}};
    SauceStep s;  // one run: the later rows load the scene again after another cut
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vegLook);
        if (c.vegetable) noodle::VegCuttingScene::SelectedVegitable = c.vegetable;
        if (c.meat) noodle::MeatCuttingScene::SelectedMeat = c.meat;
        s.open();
        for (int i = 1; i <= kSlices; ++i) {
            EXPECT_EQ(s.spriteOf(slice("veg", i)), c.vegLook) << i;
            EXPECT_EQ(s.spriteOf(slice("meat", i)), c.meatLook) << i;
        }
    }
}

// The vegetable lies on marker i, the meat beside it, so both slices just cut show.
TEST(CookingScene, BothPlatesPutSliceIOnMarkerIAndStirringLeavesOnlyTheSauce) {
    SauceStep s;
    s.open();
    ASSERT_NO_FATAL_FAILURE(s.playUntil("salt"));
    for (int i = 1; i <= kSlices; ++i) {
        const nk::Vec3 marker = s.find("panpos" + std::to_string(i))->localPosition();
        for (const char* plate : {"veg", "meat"}) {
            nk::Object* piece = s.find(slice(plate, i));
            const nk::Vec3 place =
                marker + (plate == std::string("meat") ? noodle::CookingScene::kMeatBeside : nk::Vec3{});
            EXPECT_EQ(piece->parent(), s.find("pan")) << piece->name();
            EXPECT_NEAR(piece->localPosition().x, place.x, 1e-4) << piece->name();
            EXPECT_NEAR(piece->localPosition().y, place.y, 1e-4) << piece->name();
            EXPECT_NEAR(piece->localEulerAngles().z, 0, 1e-3) << piece->name();
        }
    }
    EXPECT_EQ(s.find("oil_layer")->localScale().x, 1) << "the oil spread";
    EXPECT_EQ(s.alphaOf("sauce"), 0);

    ASSERT_NO_FATAL_FAILURE(s.playUntil("end"));
    for (int i = 1; i <= kSlices; ++i) {
        EXPECT_EQ(s.alphaOf(slice("veg", i)), 0) << i;
        EXPECT_EQ(s.alphaOf(slice("meat", i)), 0) << i;
    }
    EXPECT_EQ(s.alphaOf("oil_layer"), 0);
    EXPECT_EQ(s.alphaOf("sauce"), 1);
    EXPECT_FALSE(s.animating("spoon"));
    EXPECT_EQ(s.spriteOf("spoon"), "wooden_spoon");
    EXPECT_EQ(StepDriver::sortingOrder(s.find("spoon")), 7);
    EXPECT_NEAR(s.find("spoon")->position().x, 5.379f, 1e-4) << "home";
    EXPECT_FALSE(s.animating("fire"));
    EXPECT_EQ(s.spriteOf("fire"), "") << "the fire is out";
    EXPECT_EQ(s.spriteOf("stovebtn"), "hob_knob_off");
}

TEST(CookingScene, TheStoveButtonLightsTheFireOnceAndReadiesTheSpoon) {
    SauceStep s;
    s.open();
    ASSERT_NO_FATAL_FAILURE(s.playUntil("salt"));
    ASSERT_TRUE(s.dropIntoPan("salt"));
    s.w.advanceFrames(kSaltFrames);
    EXPECT_TRUE(s.hintShown("ind3"));
    s.tap("stovebtn");
    EXPECT_FALSE(s.hintShown("ind3"));
    EXPECT_FALSE(s.find("stovebtn")->getComponent<noodle::TouchButton>()->enabled()) << "one tap only";
    EXPECT_EQ(s.spriteOf("stovebtn"), "hob_knob_on");
    EXPECT_TRUE(s.animating("fire"));
    EXPECT_EQ(s.draggable(), s.find("spoon"));
    EXPECT_NEAR(s.find("ind1")->getComponent<noodle::HintHand>()->givenPlace().x, 6.01f, 1e-4)
        << "the hand at the spoon";
}

TEST(CookingScene, NextLeadsToTheTableAndHomeToTheSelection) {
    for (const auto& [control, scene] : {std::pair{"next", "TopingScene"}, std::pair{"home", "Selection"}}) {
        SCOPED_TRACE(control);
        SauceStep s;
        s.open();
        s.advanceSeconds(1);
        s.find("next")->setPosition({0, 2.6f, 0});  // in view, clear of the items
        s.tap(control);
        EXPECT_EQ(noodle::splashScene::NextSceneName, scene);
        EXPECT_EQ(s.w->sceneName(), "Loading");
    }
}

// Home in the middle of an item's work ends the work with the scene: its coins are never given.
TEST(CookingScene, LeavingDuringAnItemsWorkGivesNoneOfItsCoins) {
    SauceStep s;
    s.open();
    ASSERT_NO_FATAL_FAILURE(s.playUntil("plate_meat"));
    ASSERT_TRUE(s.dropIntoPan("plate_meat"));
    s.advanceSeconds(2);
    s.tap("home");
    ASSERT_TRUE(s.waitForScene("Selection"));
    s.advanceSeconds(5);
    EXPECT_EQ(s.w->prefs().getInt("TotalScore"), 4);
}

// Slice i of both plates shares marker i: a scene that breaks that does not load.
TEST(CookingScene, AScenesPlatesAndMarkersMustMatchOrItIsRefusedNamingTheField) {
    auto file = [](const std::string& name) {
        return nlohmann::json::parse(std::ifstream(std::string(NOODLE_ASSETS_DIR) + "/scenes/" + name + ".json"));
    };
    struct Case {
        const char* field;
        const char* problem;
    } cases[] = {{"Plate2Items", "has 8 entries; it needs as many as the 9 entries of Plate1Items"},
                 {"SousPanPos", "has 8 entries; it needs one for each of the 9 entries of Plate1Items"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        nlohmann::json scene = file("CookingScene");
        for (auto& o : scene["objects"])
            if (o.value("name", "") == "GameController") o["components"][0][c.field].erase(8);
        testing_support::SceneFolder folder({{"CookingScene", scene}, {"shared/step", file("shared/step")}});
        testing_support::HeadlessOptions options;
        options.assetsDir = folder.path();
        SauceStep s(options);
        try {
            s.open();
            ADD_FAILURE() << "loaded";
        } catch (const nk::SceneError& e) {
            const std::string want = std::string("field '") + c.field + "': " + c.problem;
            EXPECT_NE(std::string(e.what()).find(want), std::string::npos) << e.what();
        }
    }
}
