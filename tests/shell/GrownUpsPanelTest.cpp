// The grown-ups' panel in the main menu: only the parental gate opens it, and each of its settings
// does what the rest of the game does with that setting, kept in the store for the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameOptions.h"
#include "app/GameRunner.h"
#include "app/SettingsFiles.h"
#include "economy/ScoreHandling.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/FullScreenChoice.h"
#include "platform/backend/sdl/SdlOffscreen.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/BgSoundController.h"
#include "shell/MenuPlayer.h"
#include "shell/SoundSetting.h"

using testing_support::HeadlessOptions;
using testing_support::MenuPlayer;

namespace {

// Gives a digit that is sure to differ from the one asked and is still a key of the keypad: 4
// gives 5, and 9 wraps round to 0.
int otherDigit(int digit) { return (digit + 1) % 10; }

// Goes from the open menu through the gate to the panel. It returns void because the ASSERT macros
// need that, and a failed one leaves only this helper: the calling test runs on.
void openPanel(MenuPlayer& m) {
    m.tap("grownups");
    ASSERT_TRUE(m.shown("ParentalGate"));
    m.enterAskedDigits();
    ASSERT_TRUE(m.shown("grownups_panel"));
}

// Gives the name of the picture the object draws at this moment, so a test can tell the on and off
// looks apart. The object must exist and carry a SpriteRenderer.
std::string look(MenuPlayer& m, const std::string& object) {
    return m.w->sprites().name(m.find(object)->getComponent<nk::SpriteRenderer>()->sprite.id);
}

// Asks for the controller anew at each call and keeps no pointer. The tests call it only once the
// menu has been opened.
nk::AudioSource& music() { return *noodle::BgSoundController::Instance()->object().getComponent<nk::AudioSource>(); }

// Counts each "bgmusic" entry in the play history, not whether the tune sounds now. To see a
// restart, take the count before and compare it after.
int musicStarts(MenuPlayer& m) {
    const auto& played = m.w->audio().history();
    return int(std::count_if(played.begin(), played.end(), [](auto& p) { return p.clip == "bgmusic"; }));
}

}  // namespace

TEST(GrownUpsPanel, OnlyAllThreeDigitsOfTheGateOpenIt) {
    enum class Gate { passed, slipAtFirst, slipAtSecond, slipAtLast, closed };
    // Each way of meeting the gate gets a MenuPlayer of its own, so no digits, log lines or
    // settings carry over from one round to the next.
    for (const Gate gate : {Gate::passed, Gate::slipAtFirst, Gate::slipAtSecond, Gate::slipAtLast, Gate::closed}) {
        SCOPED_TRACE(int(gate));
        MenuPlayer m;
        m.open();
        // Taken after the menu has opened, so whatever opening it may write is not blamed on the
        // gate.
        const auto before = m.w->prefs().values();
        m.tap("grownups");
        ASSERT_TRUE(m.shown("ParentalGate"));
        EXPECT_FALSE(m.shown("grownups_panel"));
        const std::vector<int> asked = m.askedDigits();
        ASSERT_EQ(asked.size(), 3u);
        if (gate == Gate::passed) m.enterAskedDigits();
        // Two right digits and then the close control: a number that is right so far must count
        // for nothing.
        if (gate == Gate::closed) {
            m.tapDigit(asked[0]);
            m.tapDigit(asked[1]);
            m.tap("gate_close");
            EXPECT_TRUE(m.w.logged("ParentalGate: closed, nothing done"));
        }
        if (gate != Gate::passed && gate != Gate::closed) {
            // The slip is the index of the wrong digit. If 7, 2, 5 is asked and the slip is at the
            // second, slip is 1 and the taps are 7, 3, 5. At most two digits follow a slip and the
            // gate wants three, so even a lucky match with the new number cannot open the panel.
            const int slip = gate == Gate::slipAtFirst ? 0 : gate == Gate::slipAtSecond ? 1 : 2;
            for (int place = 0; place < slip; ++place) m.tapDigit(asked[place]);
            m.tapDigit(otherDigit(asked[slip]));
            // The old number's remaining digits are no way in either.
            for (int place = slip + 1; place < 3; ++place) m.tapDigit(asked[place]);
            EXPECT_TRUE(m.shown("ParentalGate"));
        }
        EXPECT_EQ(m.shown("grownups_panel"), gate == Gate::passed);
        EXPECT_EQ(m.w.logged("GrownUps: panel opened"), gate == Gate::passed);
        // The same gate also stands before the links out of the game, so a pass here must not be
        // taken for one of those.
        EXPECT_EQ(m.openedAny(), 0) << "the panel is no link";
        EXPECT_EQ(m.w->prefs().values(), before) << "meeting the gate changes no setting";
    }
}

TEST(GrownUpsPanel, KeepsTheMenuBehindItFromTakingTapsAndClosesWithItsX) {
    MenuPlayer m;
    m.open();
    openPanel(m);
    // A tap goes to the middle of the button's box on the screen, whatever lies over it there. If
    // it got through, "play" would change the scene and "grownups" would bring up the gate, which
    // is what the two checks below look for.
    m.tap("play");
    m.tap("settings");
    m.tap("grownups");
    EXPECT_EQ(m.w->sceneName(), "MainMenu");
    EXPECT_FALSE(m.shown("ParentalGate"));
    m.tap("grownups_close");
    EXPECT_FALSE(m.shown("grownups_panel"));
    m.tap("grownups");
    EXPECT_TRUE(m.shown("ParentalGate")) << "the next visit meets the gate again";
    EXPECT_FALSE(m.shown("grownups_panel"));
}

TEST(GrownUpsPanel, SoundIsTheMenusOwnSoundSettingAndBothButtonsAgree) {
    MenuPlayer m;
    m.open();
    openPanel(m);
    EXPECT_EQ(m.label("grownups_sound_text"), "Sound on");
    m.tap("grownups_sound");
    // The stored number runs against its name: 1 goes with a listener volume of 0, so it means the
    // sound is off.
    EXPECT_EQ(m.w->prefs().getInt("SoundON"), 1);
    EXPECT_EQ(m.w->audio().listenerVolume(), 0);
    EXPECT_EQ(look(m, "grownups_sound"), "btn_sound_off");
    EXPECT_EQ(m.label("grownups_sound_text"), "Sound off");
    EXPECT_EQ(look(m, "sound"), "btn_sound_off") << "the menu's sound button follows";

    // The menu's button turns it on again, and the panel says so next time.
    m.tap("grownups_close");
    // Opens the settings and waits for them before the menu's sound button is tapped.
    m.openSettings();
    m.tap("sound");
    EXPECT_EQ(m.w->audio().listenerVolume(), 1);
    // The panel was closed while the sound changed, so its picture and words must be brought up to
    // date by the time it shows again.
    openPanel(m);
    EXPECT_EQ(look(m, "grownups_sound"), "btn_sound_on");
    EXPECT_EQ(m.label("grownups_sound_text"), "Sound on");
}

TEST(GrownUpsPanel, MusicOffStopsTheTuneAndOnStartsItAgainWhileTheOtherSoundsPlayOn) {
    MenuPlayer m;
    m.open();
    ASSERT_TRUE(music().isPlaying());
    openPanel(m);
    m.tap("grownups_music");
    EXPECT_FALSE(music().isPlaying());
    // The fallback of -1 tells a stored 0 from a key that was never written. Here 0 means off, the
    // other way round from SoundON.
    EXPECT_EQ(m.w->prefs().getInt("MusicOn", -1), 0);
    EXPECT_EQ(m.w->audio().listenerVolume(), 1) << "only the music is off";
    EXPECT_EQ(look(m, "grownups_music"), "btn_music_off");
    EXPECT_EQ(m.label("grownups_music_text"), "Music off");

    // Whatever starts the holder's source while the music is off is not heard.
    music().Play();
    // The volume is checked because the source has just been told to play: silence must hold even
    // when stopping the tune is undone by somebody else.
    EXPECT_EQ(music().volume, 0);

    // Counted only now, after the Play() above, so that the one extra start expected below can
    // come only from the button.
    const int starts = musicStarts(m);
    m.tap("grownups_music");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().volume, 1);
    EXPECT_EQ(musicStarts(m), starts + 1);
    EXPECT_EQ(m.w->prefs().getInt("MusicOn", -1), 1);
    EXPECT_EQ(m.label("grownups_music_text"), "Music on");
}

TEST(GrownUpsPanel, FullScreenIsTheChoiceF11MakesAndAKioskKeepsItsFullScreen) {
    struct Case {
        const char* name;
        noodle::GameOptions options;
        bool fullAfterTap;
        // The same -1 is the fallback when the key is read below, so the kiosk's row passes only
        // if the tap stored nothing.
        int storedAfterTap;  // -1: not written
        const char* wordAfterTap;
    };
    noodle::GameOptions kiosk;
    kiosk.kiosk = true;
    for (const Case& c :
         {Case{"a plain run", {}, false, 0, "Window"}, Case{"a kiosk", kiosk, true, -1, "Kiosk: full screen"}}) {
        SCOPED_TRACE(c.name);
        MenuPlayer m;
        // The screen is set up from the options before the menu opens. Both rows begin in full
        // screen, so a single tap shows whether the button may leave it.
        noodle::setUpScreen(m.w.world(), c.options);
        ASSERT_TRUE(m.w->fullScreen());
        m.open();
        openPanel(m);
        EXPECT_EQ(look(m, "grownups_screen"), "btn_fullscreen");
        m.tap("grownups_screen");
        EXPECT_EQ(m.w->fullScreen(), c.fullAfterTap);
        EXPECT_EQ(m.w->prefs().getInt(nk::kFullScreenKey, -1), c.storedAfterTap);
        EXPECT_EQ(m.label("grownups_screen_text"), c.wordAfterTap);
        // The picture follows the state the screen is really in, not the tap: a kiosk's button
        // still shows full screen after it.
        EXPECT_EQ(look(m, "grownups_screen"), c.fullAfterTap ? "btn_fullscreen" : "btn_windowed");
    }
}

TEST(GrownUpsPanel, ResetAsksOnceMoreThenTakesTheCoinsAndOpenedPlatesAndKeepsTheSettings) {
    MenuPlayer m;
    nk::PrefStore& prefs = m.w->prefs();
    // Stored before the menu opens, as if left by earlier play. The coins, the two locks and the
    // video count are progress and must go; the other four are settings and must stay. The music
    // begins as off, which matters for the value expected at the end.
    for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{{"TotalScore", 250},
                                                                             {"LockPasta5", 1},
                                                                             {"LockPasta6", 1},
                                                                             {"videoCountLockPasta5", 10},
                                                                             {"SoundON", 1},
                                                                             {"MusicOn", 0},
                                                                             {"FullScreen", 0},
                                                                             {"RateUsPanel", 1}})
        prefs.setInt(key, value);
    m.open();
    openPanel(m);
    EXPECT_FALSE(m.shown("grownups_sure"));

    // The first tap only asks; another control, or closing the panel, takes the question back.
    for (const char* takeBack : {"grownups_music", "grownups_close"}) {
        SCOPED_TRACE(takeBack);
        m.tap("grownups_reset");
        EXPECT_TRUE(m.shown("grownups_sure"));
        EXPECT_EQ(m.label("grownups_reset_hint"), "Sure? Tap the red button to reset");
        // The music comes first because its tap leaves the panel open for the second round, and
        // closing ends that round, so the panel has to be opened again after the loop. That one
        // music tap also turns MusicOn from 0 to 1.
        m.tap(takeBack);
        EXPECT_FALSE(m.shown("grownups_sure"));
        EXPECT_EQ(prefs.getInt("TotalScore"), 250);
    }
    openPanel(m);
    // The hint is back to its first wording, so the question left open by closing the panel does
    // not wait for the next visit.
    EXPECT_EQ(m.label("grownups_reset_hint"), "Coins and opened plates go; settings stay");
    m.tap("grownups_reset");
    m.tap("grownups_sure");
    EXPECT_FALSE(m.shown("grownups_sure"));
    EXPECT_EQ(m.label("grownups_reset_hint"), "Done: a fresh start");
    EXPECT_TRUE(m.w.logged("GrownUps: progress reset"));

    // On disk at once, whatever happens to the run now.
    const nk::PrefStore onDisk(m.w.dataDir(), [](const std::string&) {});
    // A second store reads the folder for itself, so this sees the files and not what the running
    // game holds in memory. The whole map is compared: a single key of progress left behind, such
    // as videoCountLockPasta5, fails it.
    EXPECT_EQ(onDisk.values(),
              (std::map<std::string, int>{{"SoundON", 1}, {"MusicOn", 1}, {"FullScreen", 0}, {"RateUsPanel", 1}}))
        << "the music was switched on again above";

    // The child finds no coins and both padlocks back on their plates.
    m.w->loadSceneNow("Selection");
    // Runs the scene's first frame, as open() does for the menu, before its objects are looked at.
    m.w.step();
    EXPECT_EQ(m.w->findComponent<noodle::ScoreHandling>()->MainScore, 0);
    for (const char* lock : {"LockPasta5", "LockPasta6"}) {
        // shown() uses what find() returns without checking it, so a missing padlock has to stop
        // the test here.
        ASSERT_NE(m.find(lock), nullptr) << lock;
        EXPECT_TRUE(m.shown(lock)) << lock;
    }
}

TEST(GrownUpsPanel, EverySettingHoldsAtTheNextStartOnTheSameDataFolder) {
    testing_support::TempDir data;
    {
        // Lives only in this block: the first run is gone before the next one starts on the
        // folder, and the settings can pass between them only through the files.
        MenuPlayer first(HeadlessOptions{.dataDir = data.path()});
        noodle::setUpScreen(first.w.world(), {});
        first.open();
        openPanel(first);
        // One tap each turns a setting away from its default: sound off, music off, and a window
        // in place of full screen.
        for (const char* setting : {"grownups_sound", "grownups_music", "grownups_screen"}) first.tap(setting);
        first.w.advanceSeconds(1);  // the store writes what changed within half a second
    }
    MenuPlayer next(HeadlessOptions{.dataDir = data.path()});
    noodle::setUpScreen(next.w.world(), {});
    // The stored sound and screen choices are put to work before the menu opens, as at a real
    // start.
    noodle::applySoundSetting(next.w.world());
    EXPECT_FALSE(next.w->fullScreen());
    next.open();
    next.w.advanceSeconds(1);
    EXPECT_EQ(next.w->audio().listenerVolume(), 0);
    // Asks for more than silence: with the music stored as off, the tune must not even be started
    // and muted.
    EXPECT_EQ(musicStarts(next), 0) << "not a note of music";
    EXPECT_EQ(look(next, "sound"), "btn_sound_off");
    openPanel(next);
    EXPECT_EQ(next.label("grownups_sound_text"), "Sound off");
    EXPECT_EQ(next.label("grownups_music_text"), "Music off");
    EXPECT_EQ(next.label("grownups_screen_text"), "Window");
}

TEST(GrownUpsPanel, SaysWhenProgressIsNotKeptAndWhy) {
    {
        MenuPlayer kept;
        kept.open();
        openPanel(kept);
        EXPECT_EQ(kept.label("grownups_keeping"), "");
    }
    {
        MenuPlayer readOnly(HeadlessOptions{.dataDir = "", .dataReadOnly = true});
        readOnly.open();
        openPanel(readOnly);
        EXPECT_EQ(readOnly.label("grownups_keeping"), "Progress is not kept: its folder cannot be written to");
    }
    testing_support::TempDir data;
    MenuPlayer failing(HeadlessOptions{.dataDir = data.path()});
    failing.open();
    openPanel(failing);
    // A folder in the place of the temporary file cannot be opened as a file to write, and the
    // folder inside it keeps a plain remove from clearing it away. It is made after the menu has
    // opened, so only the saving is disturbed.
    std::filesystem::create_directories(data.path() + "/prefs.json.tmp/keep");  // every save fails
    // Gives the store a change to save, and the second that follows lets the write come due and
    // fail.
    failing.tap("grownups_sound");
    failing.w.advanceSeconds(1);
    EXPECT_EQ(failing.label("grownups_keeping"), "Progress is not kept: saving fails, trying again");
    std::filesystem::remove_all(data.path() + "/prefs.json.tmp");
    failing.tap("grownups_music");
    // These are seconds of the game's own clock, so the long wait costs the test little real time.
    // The panel stays open throughout, so its message has to follow the store by itself.
    failing.w.advanceSeconds(40);  // the next try comes after a pause that grew
    EXPECT_EQ(failing.label("grownups_keeping"), "");
}

TEST(GrownUpsPanel, ASchoolsLockedSettingsShowFadedAndTheirButtonsDoNothing) {
    testing_support::TempDir dir;
    const std::string system = dir.path() + "/noodle-kitchen/settings.conf";
    std::filesystem::create_directories(dir.path() + "/noodle-kitchen");
    // The stream is a temporary that closes at the end of this statement, so the whole file is
    // written before the settings are read from it. It names sound and language but not music,
    // which leaves the music free.
    std::ofstream(system) << "sound = off\nlanguage = en\nlocked = true\n";
    MenuPlayer m;
    std::vector<std::string> problems;
    noodle::applySettingsFiles(m.w.world(), {{system}, ""}, false, problems);
    m.open();
    m.tap("sound");  // the menu's own sound button
    // Still 1, which is off: the lock holds for the menu's button as well as for the panel's.
    EXPECT_EQ(m.w->prefs().getInt(noodle::kSoundKey), 1);
    openPanel(m);
    auto alpha = [&m](const char* button) { return m.find(button)->getComponent<nk::SpriteRenderer>()->color.a; };
    EXPECT_LT(alpha("grownups_sound"), 1.0f);
    EXPECT_LT(alpha("grownups_language"), 1.0f);
    EXPECT_EQ(alpha("grownups_music"), 1.0f);
    // The music is tapped along with the locked ones to show that taps do arrive: its words change
    // to off, while the other two keep what the file set.
    for (const char* button : {"grownups_sound", "grownups_language", "grownups_music"}) m.tap(button);
    EXPECT_EQ(m.label("grownups_sound_text"), "Sound off");
    EXPECT_EQ(m.label("grownups_language_text"), "English");
    EXPECT_EQ(m.label("grownups_music_text"), "Music off");  // not locked: the grown-up's to choose
}

// The card's big picture is made behind the gate while the gate shows, ready when a grown-up answers
// it at once, and goes when the panel or the gate closes: a child who never passes the gate never has
// it made.
TEST(GrownUpsPanel, TheCardsPictureIsMadeOnlyFromTheGateUntilThePanelOrTheGateCloses) {
    for (const char* leaveBy : {"grownups_close", "gate_close"}) {
        SCOPED_TRACE(leaveBy);
        MenuPlayer m;
        std::string error;
        const std::unique_ptr<nk::SdlOffscreen> frames = nk::SdlOffscreen::open(m.w.world(), {640, 360}, error);
        // Where no offscreen canvas can be opened the test is skipped, not failed. The skip leaves
        // the whole test, not just this round.
        if (!frames) GTEST_SKIP() << "no offscreen frames here: " << error;
        const int card = m.w->sprites().idOf("panel_tall");
        const auto draw = [&] { frames->canvas().draw(m.w.world()); };
        const auto cardHeld = [&] { return frames->canvas().sprites().holds(card); };
        // The worker makes pictures in its own time: draw until it has none left to make.
        const auto drawWhileMaking = [&] {
            // The worker runs in real time, not the game's, so the limit is taken from the steady
            // clock. After ten seconds the loop gives up, and the checks that follow report the
            // failure instead of the test hanging.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // Draws at least once before asking whether anything is still being made, since a
            // frame may itself ask for pictures.
            do {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                draw();
            } while (frames->canvas().sprites().makingAhead() && std::chrono::steady_clock::now() < giveUp);
        };

        m.w->prepareScene("MainMenu");  // as the loading screen before it does
        drawWhileMaking();
        m.open();
        drawWhileMaking();
        // Checked only after the worker has run dry, so the card is truly not asked for and not
        // merely late.
        EXPECT_FALSE(cardHeld()) << "the menu alone does not make it";

        m.tap("grownups");
        drawWhileMaking();
        ASSERT_TRUE(m.shown("ParentalGate"));
        EXPECT_FALSE(m.shown("grownups_panel"));
        EXPECT_TRUE(cardHeld()) << "made while the gate shows";

        if (std::string(leaveBy) == "grownups_close") {
            m.enterAskedDigits();
            ASSERT_TRUE(m.shown("grownups_panel"));
            // A single frame with no waiting: the picture must still be there from the gate's
            // time, not be made again for the panel.
            draw();
            EXPECT_TRUE(cardHeld()) << "the open card draws the picture made behind the gate";
        }
        // In the "gate_close" round no digits were entered, so this leaves from the gate itself;
        // in the other it closes the open panel.
        m.tap(leaveBy);
        ASSERT_FALSE(m.shown("grownups_panel"));
        ASSERT_FALSE(m.shown("ParentalGate"));
        // One frame without gate or panel is drawn first, so the check sees what the canvas still
        // holds after it.
        draw();
        EXPECT_FALSE(cardHeld()) << "let go with the panel and the gate closed";

        // A second visit in the same run shows that letting the picture go does not keep it from
        // being made again.
        m.tap("grownups");
        drawWhileMaking();
        EXPECT_TRUE(cardHeld()) << "made again for the next grown-up";
    }
}
