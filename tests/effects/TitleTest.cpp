// The balloon game's title screen, played from the menu: the entrance of the sign and the buttons,
// the music that goes on, play at any moment, the rate button that only swings, home, and the display
// wishes (full screen only where allowed, landscape).
#include <gtest/gtest.h>

#include <algorithm>

#include "effects/LeftArrowEffect.h"
#include "effects/niddle.h"
#include "interaction/PlayBy.h"
#include "interaction/PlayByInput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/motion/MotionEngine.h"
#include "platform/tween/TweenEngine.h"
#include "shell/ShellFlow.h"

using testing_support::ShellFlow;

namespace {

// Boots as far as the main menu; each test then hops on to the title itself. "w." drives the
// harness (finger, frames, log), while "w->" reaches the world inside it (prefs, objects, audio).
struct TitleFlow : ShellFlow {
    TitleFlow() : ShellFlow({.latency = 0, .fill = 0}) {
        w->prefs().setInt("RateUsPanel", 1);  // no panel over the menu
        bootToMainMenu();
        w.step();
    }
    nk::Object& object(const char* name) { return *w->find(name); }
    nk::Vec3 at(const char* name) { return object(name).position(); }
    // Counts over the whole audio history of this world, so the start in the menu is included and
    // a restart by the title would make it 2.
    int musicStarts() {
        const auto& played = w->audio().history();
        return int(std::count_if(played.begin(), played.end(), [](auto& p) { return p.clip == "bgmusic"; }));
    }
    // The place is looked up once, at the press: the finger does not follow a button that moves
    // during the six frames. The last step lets the release take effect.
    void tap(const char* name) {
        w.pressAt(at(name));
        w.advanceFrames(6);
        w.release();
        w.step();
    }
};

void expectAt(nk::Vec3 actual, float x, float y, const std::string& what) {
    EXPECT_NEAR(actual.x, x, 1e-4) << what;
    EXPECT_NEAR(actual.y, y, 1e-4) << what;
}

}  // namespace

TEST(Title, TheSignLandsThenTheButtonsBounceInAndStartSwinging) {
    TitleFlow f;
    f.hop("Title");  // the menu's balloon goes through the loading screen
    ASSERT_EQ(f.scene(), "Title");
    // Sixty frames make a second here: the checks below fall at frame 60 (1 s), 120 (2 s) and 126
    // (2.1 s).
    f.w.advanceFrames(60);
    expectAt(f.at("name"), 2.039622f, 1.154681f, "the sign lands after 1 s");
    EXPECT_NE(f.object("name").getComponent<noodle::LeftArrowEffect>(), nullptr) << "and drifts from then on";
    f.w.advanceFrames(60);
    expectAt(f.at("play"), 0.9414684f, 0.0425787f, "play lands at 2 s");
    EXPECT_LT(f.at("rateus").y, -0.9f) << "rateus is 0.1 s behind";
    f.w.advanceFrames(6);
    expectAt(f.at("rateus"), 2.335824f, -0.8807113f, "rateus lands at 2.1 s");
    for (const char* button : {"play", "rateus"}) {
        EXPECT_NE(f.object(button).getComponent<noodle::niddle>(), nullptr) << button;
        EXPECT_NEAR(f.object(button).eulerAngles().z, -5, 1e-4) << button << " swings from -5 degrees";
    }
}

TEST(Title, MusicThatPlaysAlreadyGoesOnWithoutARestart) {
    TitleFlow f;
    // Checked before the hop too, or a title that starts the music itself would also end with a
    // count of 1.
    ASSERT_EQ(f.musicStarts(), 1);
    f.hop("Title");
    f.w.advanceFrames(2);
    EXPECT_EQ(f.musicStarts(), 1);
    int holders = 0;
    // The list can still hold objects already destroyed, so those are left out of the count.
    for (auto& o : f.w->objects()) holders += o->name() == "bgsound" && !o->destroyed();
    EXPECT_EQ(holders, 1) << "the title's own holder gave way";
}

TEST(Title, PlayDuringTheEntranceOpensTheBalloonGameAtOnce) {
    TitleFlow f;
    f.hop("Title");
    f.w.advanceFrames(70);  // "play" is still on its way in
    // Guards the premise: 70 frames are about 1.17 s and play lands at 2 s, so a tween must still
    // be running on it.
    ASSERT_GT(nk::Tween::Count(&f.object("play")), 0);
    const std::string nextBefore = noodle::splashScene::NextSceneName;
    f.w.pressAt(f.at("play"));
    f.w.advanceFrames(3);
    f.w.release();
    for (int frame = 0; frame < 10 && f.scene() == "Title"; ++frame) f.w.step();
    EXPECT_EQ(f.scene(), "Scene7") << "straight there, not through the loading screen";
    // The name was copied into a string before the tap, so a new target for the loading screen
    // would show as a difference.
    EXPECT_EQ(std::string(noodle::splashScene::NextSceneName), nextBefore);
}

// The rate button opens nothing, but a tap on it is answered with a swing that settles back.
TEST(Title, TheRateButtonSwingsWhenTappedAndChangesNothingElse) {
    TitleFlow f;
    f.hop("Title");
    // The last button lands at 2.1 s, so after 3 s a movement seen on rateus comes from the tap
    // and not from the entrance.
    f.w.advanceSeconds(3);
    const size_t lines = f.w.logLines().size();
    f.tap("rateus");
    bool swung = false;
    // Looks before each step, because the swing may have begun within the tap itself.
    for (int frame = 0; frame < 20 && !swung; ++frame, f.w.step()) swung = nk::Motion::Count(&f.object("rateus")) > 0;
    EXPECT_TRUE(swung);
    f.w.advanceSeconds(1.2);
    EXPECT_EQ(nk::Motion::Count(&f.object("rateus")), 0);
    EXPECT_EQ(f.scene(), "Title");
    EXPECT_EQ(f.w.logLines().size(), lines);
}

// Home, or Escape in any way to play (with nothing carried Escape is not spent on putting back).
TEST(Title, HomeAndEscapeLeadBackToTheMenu) {
    for (const char* how : {"home", "escape by drag", "escape by keys", "escape by switch"}) {
        TitleFlow f;
        const std::string way = how;
        // "home" and "escape by drag" both end in the drag way.
        noodle::choosePlayBy(f.w.world(), way.ends_with("keys")     ? noodle::PlayBy::keys
                                          : way.ends_with("switch") ? noodle::PlayBy::switchKey
                                                                    : noodle::PlayBy::drag);
        f.hop("Title");
        f.w.advanceSeconds(1);
        if (way == "home") {
            f.tap("home");
        } else {
            // The key goes through the same translation as a player's input: translate changes the
            // frame's input in place, so it has to run before the world is given that input and
            // stepped.
            noodle::PlayByInput ways;
            nk::PointerScript keys;
            keys.pressKey(nk::Key::PutBack);
            nk::Input input = keys.nextFrame();
            ways.translate(f.w.world(), input);
            f.w->setInput(input);
            f.w->step(testing_support::HeadlessWorld::kStep);
        }
        for (int frame = 0; frame < 10 && f.scene() == "Title"; ++frame) f.w.step();
        EXPECT_EQ(f.scene(), "MainMenu") << how;
    }
}

TEST(Title, TheScenesPlayAndHomeLeadToArePreparedWhileTheTitleShows) {
    TitleFlow f;
    f.hop("Title");
    f.w.step();
    const auto& prepared = f.w->preparedScenes();
    for (const char* scene : {"Scene7", "MainMenu"})
        EXPECT_TRUE(std::any_of(prepared.begin(), prepared.end(), [&](const nk::World::PreparedScene& p) {
            // A preparation counts only if it was made during the present scene load; one left
            // from the menu carries a lower load number and does not pass.
            return p.name == scene && p.duringLoad == f.w->sceneLoads();
        })) << scene;
}

TEST(Title, LeavesFullScreenOnlyWhereAGrownUpAllowedItAndAsksForLandscape) {
    for (const bool allowed : {false, true}) {
        TitleFlow f;
        // Starts in full screen so that leaving it can be seen: it must stay on when not allowed
        // and be off when allowed. Landscape is expected either way.
        f.w->setFullScreen(true);
        f.w->allowGameToLeaveFullScreen(allowed);
        f.hop("Title");
        f.w.step();
        EXPECT_EQ(f.w->fullScreen(), !allowed) << (allowed ? "allowed" : "not allowed");
        EXPECT_EQ(f.w->screenOrientation(), nk::ScreenOrientation::LandscapeLeft);
    }
}
