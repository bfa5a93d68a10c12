// The dough-making step, played with a finger: dough 1, then dough 2, through the pasta machine.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/ScoreHandling.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneLoader.h"
#include "shell/SelectionScene.h"
#include "shell/splashScene.h"
#include "support/StepDriver.h"

using testing_support::StepDriver;

namespace {

// Adds the pasta machine's signs to the step driver: dropping a dough on it, its sound, the stream
// and the plate of a given shape.
struct MakingStep : StepDriver {
    void open() { StepDriver::open("MakingScene"); }
    bool feed(const std::string& dough) { return dropOn(find(dough), "pastamachine"); }
    // How many of the shape's eight plate pieces show (fully faded in).
    int piecesShown(int shape) {
        // Each comparison adds 0 or 1. A piece whose opacity is still below 1 counts as 0, so the
        // sum can't include pieces halfway through their fade.
        int shown = 0;
        for (int piece = 1; piece <= 8; ++piece)
            shown += find("plate" + std::to_string(shape) + "_piece" + std::to_string(piece))
                         ->getComponent<nk::SpriteRenderer>()->color.a == 1;
        return shown;
    }
    bool streaming(int shape) {
        return find("stream" + std::to_string(shape))->getComponent<nk::ParticleSystem>()->isPlaying();
    }
    bool machineRunning() { return find("machine")->getComponent<nk::AudioSource>()->isPlaying(); }
};

}  // namespace

TEST(MakingScene, TheDoughsGoThroughTheMachineInTurnForTwoAndFifteenCoins) {
    MakingStep s;
    s.open();
    EXPECT_EQ(s.draggable(), nullptr) << "the bowls are still coming";
    s.w.advanceFrames(72);  // 1.2 s
    EXPECT_EQ(s.draggable(), s.find("dough1"));

    ASSERT_TRUE(s.feed("dough1"));
    EXPECT_TRUE(s.w.logged("hit is::dough1"));
    EXPECT_FALSE(s.hintShown("ind1"));
    // The waits below count from this frame at 60 frames a second: the machine runs from 120 (2 s)
    // to 240 (4 s), and the coins come at 252.
    const uint64_t contact = s.hitFrame;
    EXPECT_EQ(s.draggable(), nullptr) << "dough 2 waits for dough 1";

    // Up over the funnel (1 s), down into it (1 s), then the machine runs.
    while (s.frame() < contact + 120) s.w.step();
    EXPECT_TRUE(s.streaming(1));
    EXPECT_TRUE(s.machineRunning());
    EXPECT_EQ(s.sortingOrder(s.find("dough1")), 13);
    while (s.frame() < contact + 240) s.w.step();
    EXPECT_FALSE(s.streaming(1));
    EXPECT_FALSE(s.machineRunning());
    EXPECT_EQ(s.coins(), 0);
    while (s.frame() < contact + 252) s.w.step();  // 4.2 s after the contact
    EXPECT_EQ(s.coins(), 2);
    EXPECT_EQ(s.draggable(), s.find("dough2"));

    ASSERT_TRUE(s.feed("dough2"));
    const uint64_t second = s.hitFrame;
    while (s.frame() < second + 239) s.w.step();
    // Frame 239 is the last one without the pay. Checking both sides of the step to 240 pins the
    // coins to that exact frame.
    EXPECT_EQ(s.coins(), 2);
    s.w.step();  // 4 s after the contact: no pause before the coins
    // The second dough pays 15 on top of the first one's 2, and the stored total must agree with
    // the counter.
    EXPECT_EQ(s.coins(), 17);
    EXPECT_TRUE(s.w.logged("LevelComplete"));
    EXPECT_EQ(s.w->prefs().getInt("TotalScore"), 17);

    s.advanceSeconds(2.6);  // the banner grows after 1.5 s, for 1 s; then "next" comes
    EXPECT_FLOAT_EQ(s.find("EndScene")->localScale().x, 1);
    EXPECT_EQ(s.piecesShown(1), 8);
    s.advanceSeconds(1.2);
    s.tap("next");
    EXPECT_EQ(noodle::splashScene::NextSceneName, "FryScene");
}

TEST(MakingScene, ThePlateAndTheStreamAreThoseOfTheChosenShape) {
    for (int shape : {1, 4}) {
        SCOPED_TRACE(shape);
        MakingStep s;
        // The choice has to be made before open(), because the scene is built for the shape chosen
        // by then. Shape 1 is left unset to cover the default.
        if (shape != 1) noodle::SelectionScene::SelectedPastaType = shape;  // 1 when none was chosen
        s.open();
        ASSERT_TRUE(s.waitUntilDraggable(s.find("dough1")));
        ASSERT_TRUE(s.feed("dough1"));
        // The stream starts 2 s after the contact; the extra 0.05 s steps just past that frame.
        s.advanceSeconds(2.05);
        EXPECT_TRUE(s.streaming(shape));
        EXPECT_FALSE(s.streaming(shape == 1 ? 2 : 1));
        // About 5 s after the contact the first dough is finished, and dough 2 has not been fed,
        // so four of the eight pieces stay hidden.
        s.advanceSeconds(3);
        EXPECT_EQ(s.piecesShown(shape), 4) << "the first dough fills the first half";
        EXPECT_EQ(s.piecesShown(shape == 1 ? 2 : 1), 0);
    }
}

TEST(MakingScene, ADoughLetGoBesideTheMachineGoesBackAndLeavingMidWayPaysNothing) {
    MakingStep s;
    s.open();
    ASSERT_TRUE(s.waitUntilDraggable(s.find("dough1")));
    nk::Object* dough = s.find("dough1");
    const nk::Vec3 home = dough->position();
    EXPECT_FALSE(s.drag(dough, {-4.5f, 2.2f, 0}));
    s.advanceSeconds(1);
    EXPECT_NEAR(nk::distance(dough->position(), home), 0, 1e-3);
    EXPECT_EQ(s.draggable(), dough);

    ASSERT_TRUE(s.feed("dough1"));
    // Two seconds is well short of the 4.2 s at which the first dough pays, so going home now must
    // leave the stored total at 0.
    s.advanceSeconds(2);
    s.tap("home");
    ASSERT_TRUE(s.waitForScene("Selection"));
    EXPECT_EQ(s.w->prefs().getInt("TotalScore"), 0);
}

// A dough let go beside the machine hops home through it; caught by the finger while inside the
// machine and let go there, it is taken as if dropped in.
TEST(MakingScene, ADoughCaughtMidHopInsideTheMachineAndLetGoThereIsTaken) {
    MakingStep s;
    s.open();
    ASSERT_TRUE(s.waitUntilDraggable(s.find("dough1")));
    nk::Object* dough = s.find("dough1");
    // Over the machine's top and down on its far side, never inside it.
    EXPECT_FALSE(s.drag(dough, std::vector<nk::Vec3>{{-3, 3.3f, 0}, {5.2f, 3.3f, 0}, {5.2f, 0.5f, 0}}));
    const nk::Box machine = s.find("pastamachine")->getComponent<nk::BoxCollider>()->worldBox();
    bool inside = false;
    for (int frame = 0; frame < 60 && !inside; ++frame) {
        s.w.step();
        inside = dough->getComponent<nk::BoxCollider>()->worldBox().overlaps(machine);
    }
    ASSERT_TRUE(inside) << "the hop home passes through the machine";
    EXPECT_FALSE(s.w.logged("hit is::dough1")) << "an item hopping home is not taken on its way";
    s.w.pressAt(dough->position());
    s.w.advanceFrames(3);
    s.w.release();
    s.w.step();
    EXPECT_TRUE(s.w.logged("hit is::dough1"));
}

// The loading screen makes the step's pictures ahead: the plate of the shape picked, not all six.
TEST(MakingScene, OnlyTheChosenShapesPiecesAreMadeAhead) {
    StepDriver s;
    nk::World& world = s.w.world();
    for (int chosen : {1, 4, 6}) {
        noodle::SelectionScene::SelectedPastaType = chosen;
        const std::vector<int>& ahead = world.scenes().spritesOf("MakingScene");
        for (int shape = 1; shape <= 6; ++shape)
            for (int piece = 1; piece <= 8; ++piece) {
                const int id = world.sprites().idOf("plate_pasta_" + std::to_string(shape) + "_" + std::to_string(piece));
                ASSERT_GE(id, 0);
                EXPECT_EQ(std::count(ahead.begin(), ahead.end(), id), shape == chosen ? 1 : 0)
                    << "shape " << shape << " piece " << piece << " with shape " << chosen << " chosen";
            }
        EXPECT_NE(std::find(ahead.begin(), ahead.end(), world.sprites().idOf("machine")), ahead.end());
    }
}
