// The background music starts in the main menu, plays on across every scene change, never restarts
// or doubles when the menu comes back, and is silent from its first note when the game is muted.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/prefs/PrefStore.h"
#include "shell/BgSoundController.h"
#include "shell/GameManager.h"
#include "shell/ShellFlow.h"

using testing_support::ShellFlow;

namespace {

// Counts every recorded play of the clip, so a restart by the same holder raises the number too.
int musicStarts(ShellFlow& f) {
    const auto& played = f.w->audio().history();
    return int(std::count_if(played.begin(), played.end(), [](auto& p) { return p.clip == "bgmusic"; }));
}

// Objects already destroyed can still be in the list, so they are left out of the count.
int musicHolders(ShellFlow& f) {
    int n = 0;
    for (auto& o : f.w->objects()) n += o->name() == "bgsound" && !o->destroyed();
    return n;
}

}  // namespace

TEST(Music, StartsInTheMenuAndPlaysOnWithoutRestartingOrDoubling) {
    ShellFlow f({.latency = 0, .fill = 0});
    // A stored 1 keeps the rate-us panel from being offered at random in the menu.
    f.w->prefs().setInt("RateUsPanel", 1);
    f.bootToMainMenu();
    f.w.step();
    ASSERT_EQ(f.scene(), "MainMenu");
    EXPECT_EQ(musicStarts(f), 1);
    // Kept to compare by address: the same pointer after each hop means the first holder survived
    // the scene change.
    noodle::BgSoundController* first = noodle::BgSoundController::Instance();
    ASSERT_NE(first, nullptr);

    // Returns to the menu twice, since that is the scene where a second holder could appear.
    for (const char* scene : {"Selection", "MainMenu", "Selection", "MainMenu"}) {
        SCOPED_TRACE(scene);
        f.hop(scene);
        f.w.advanceFrames(2);
        EXPECT_EQ(f.scene(), scene);
        EXPECT_EQ(musicHolders(f), 1);
        EXPECT_EQ(noodle::BgSoundController::Instance(), first);
        EXPECT_TRUE(first->object().getComponent<nk::AudioSource>()->isPlaying());
    }
    EXPECT_EQ(musicStarts(f), 1) << "never started again";
}

TEST(Music, AMutedGameIsSilentFromTheFirstNote) {
    ShellFlow f({.latency = 0, .fill = 0});
    f.w->prefs().setInt("SoundON", 1);
    f.w->loadSceneNow("Boot");
    // Waits at most 480 frames and stops at the first one with music in the history, so the volume
    // is checked in that very frame.
    for (int frame = 0; frame < 60 * 8 && musicStarts(f) == 0; ++frame) {
        f.w.step();
        if (musicStarts(f) == 0) continue;
        EXPECT_EQ(f.w->audio().listenerVolume(), 0) << "the music began before the mute";
    }
    // Also fails when the wait ran out with no music, in which case the volume was never checked.
    EXPECT_EQ(musicStarts(f), 1);
}

TEST(GameManager, IsOneObjectWhoseKnifeCountersStartAtOne) {
    testing_support::HeadlessWorld w;  // a new run
    noodle::GameManager& state = noodle::GameManager::Instance();
    EXPECT_EQ(&noodle::GameManager::Instance(), &state);
    EXPECT_EQ(state.VegKnifeHitCountr, 1);
    EXPECT_EQ(state.MeatKnifeHitCountr, 1);
    EXPECT_FALSE(state.itemselect);
    EXPECT_EQ(state.scenecomplt, 0);
    state.VegKnifeHitCountr = 5;
    testing_support::HeadlessWorld next;  // the next run starts from a fresh one
    // Fetched again through Instance() after the second world is built; the 5 written above must
    // be gone.
    EXPECT_EQ(noodle::GameManager::Instance().VegKnifeHitCountr, 1);
}
