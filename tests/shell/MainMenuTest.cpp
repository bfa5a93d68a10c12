/*
 * Runs the real main menu scene headlessly and checks the sound setting, the settings fan, the
 * rate-us panel, the play button and the store links. Menu tests build a fresh MenuPlayer, write
 * any stored prefs first, and only then run the first frame, because the menu reads those prefs in
 * its start. Input goes in either as a finger tap or as a message straight to MenuController,
 * which needs no open fan. Results are read back from prefs, listener volume, sprites and
 * transforms. The link tests at the end call plain string functions and need no world.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "interaction/TouchButton.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "shell/MenuPlayer.h"
#include "shell/StoreUrl.h"
#include "shell/splashScene.h"

using testing_support::HeadlessOptions;
using testing_support::MenuPlayer;

namespace {

// The order matters: the index is the button's place in the stagger, so sound moves first and
// privacy last. Adding "pos" to a name gives the object that marks its open position.
const std::vector<std::string> kSubButtons{"sound", "rate", "more", "privacy"};

std::string soundLook(MenuPlayer& m) {
    return m.w->sprites().name(m.find("sound")->getComponent<nk::SpriteRenderer>()->sprite.id);
}

}  // namespace

// The stored number is a mute flag: absent and 0 give volume 1, while 1 and also 2 give volume 0.
TEST(MainMenu, RestoresTheStoredSoundSettingOnStart) {
    struct Case {
        std::optional<int> stored;
        float volume;
        const char* look;
    };
    for (const Case c : {Case{std::nullopt, 1, "btn_sound_on"}, Case{0, 1, "btn_sound_on"}, Case{1, 0, "btn_sound_off"},
                         Case{2, 0, "btn_sound_off"}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        MenuPlayer m;
        m.w->audio().setListenerVolume(c.volume == 0 ? 1.0f : 0.0f);  // the opposite, so the start must set it
        // Must come before open(), whose first frame applies the setting. The absent case leaves
        // the key unwritten.
        if (c.stored) m.w->prefs().setInt("SoundON", *c.stored);
        m.open();
        EXPECT_EQ(m.w->audio().listenerVolume(), c.volume);
        EXPECT_EQ(soundLook(m), c.look);
    }
}

TEST(MainMenu, TheSoundButtonMutesAndUnmutesTheWholeGameAndRemembersIt) {
    MenuPlayer m;
    m.open();
    // The fan has to be open first, since tap() presses the middle of the button's collider where
    // it currently stands.
    m.openSettings();
    m.tap("sound");
    EXPECT_EQ(m.w->audio().listenerVolume(), 0);
    EXPECT_EQ(m.w->prefs().getInt("SoundON"), 1);
    EXPECT_EQ(soundLook(m), "btn_sound_off");
    m.tap("sound");
    EXPECT_EQ(m.w->audio().listenerVolume(), 1);
    EXPECT_EQ(m.w->prefs().getInt("SoundON"), 0);
    EXPECT_EQ(soundLook(m), "btn_sound_on");
}

// A press unmutes only from a stored 1; from any other value it mutes and stores 1.
TEST(MainMenu, TheSoundButtonUnmutesOnlyAStored1) {
    struct Case {
        int stored;
        float volume;
        int storedAfter;
        const char* look;
    };
    // A stored 2 shows the difference between start and press: the menu starts muted, yet the
    // press stores 1 and stays muted instead of unmuting.
    for (const Case c : {Case{1, 1, 0, "btn_sound_on"}, Case{0, 0, 1, "btn_sound_off"}, Case{2, 0, 1, "btn_sound_off"}}) {
        SCOPED_TRACE(c.stored);
        MenuPlayer m;
        m.w->prefs().setInt("SoundON", c.stored);
        m.open();
        m.w->sendMessage(m.find("MenuController"), "OnClickSoundBtn");
        EXPECT_EQ(m.w->audio().listenerVolume(), c.volume);
        EXPECT_EQ(m.w->prefs().getInt("SoundON"), c.storedAfter);
        EXPECT_EQ(soundLook(m), c.look);
    }
}

// Counts in frames at 60 a second: a stagger of 12 is 0.2 s and 18 is 0.3 s. Button i arrives at
// frame 60 + i * stagger, so privacy (i = 3) arrives at frame 96 when opening and 114 when
// closing.
TEST(MainMenu, TheSettingsFanOpensOneButtonEvery0_2SecondsAndClosesOneEvery0_3Seconds) {
    MenuPlayer m;
    m.open();
    nk::Object* controller = m.find("MenuController");
    const nk::Vec3 home = m.find("settings")->localPosition();

    struct Pass {
        int number;
        int stagger;  // frames between two sub-buttons
        float scale;
    };
    // Both passes use the same menu, so closing starts from where opening ended and the order
    // cannot be swapped.
    for (const Pass pass : {Pass{1, 12, 1}, Pass{2, 18, 0}}) {
        SCOPED_TRACE(pass.number == 1 ? "open" : "close");
        m.w->sendMessage(controller, "OnClickSettings", pass.number);
        // The last frame of the loop is the arrival of the last button, 60 + 3 * stagger.
        for (int frame = 1; frame <= 60 + 3 * pass.stagger; ++frame) {
            m.w.step();
            for (int i = 0; i < 4; ++i) {
                nk::Object* sub = m.find(kSubButtons[i]);
                const nk::Vec3 rest = pass.number == 1 ? m.find(kSubButtons[i] + "pos")->localPosition() : home;
                const int arrives = 60 + i * pass.stagger;  // each moves for exactly 1 s
                if (frame == arrives - 30) {  // half-way: the move eases out, the scale is linear
                    const nk::Vec3 from = pass.number == 1 ? home : m.find(kSubButtons[i] + "pos")->localPosition();
                    // The fraction of the way travelled in y: 0 at the start of the pass, 1 at
                    // rest.
                    EXPECT_NEAR((sub->localPosition().y - from.y) / (rest.y - from.y),
                                nk::evaluateEase(nk::Ease::easeOutExpo, 0.5f), 1e-4)
                        << kSubButtons[i];
                    EXPECT_NEAR(sub->localScale().x, 0.5f, 1e-4) << kSubButtons[i];
                    EXPECT_NEAR(sub->localScale().y, 0.5f, 1e-4) << kSubButtons[i];
                }
                // Together with the next check this pins the arrival to one frame: not there a
                // frame early, then exactly at rest with no tolerance.
                if (frame == arrives - 1) {
                    EXPECT_NE(sub->localPosition(), rest) << kSubButtons[i];
                }
                if (frame == arrives) {
                    EXPECT_EQ(sub->localPosition(), rest) << kSubButtons[i];
                    EXPECT_EQ(sub->localScale().x, pass.scale) << kSubButtons[i];
                    EXPECT_EQ(sub->localScale().y, pass.scale) << kSubButtons[i];
                }
            }
        }
    }

    // Any other number leaves the fan and the button as they are, closed or open.
    auto* button = m.find("settings")->getComponent<noodle::TouchButton>();
    // The loop value is also the ObjectNumber expected on the settings button: 1 while the fan is
    // closed, 2 while it is open.
    for (const int objectNumber : {1, 2}) {  // closed, then open
        if (objectNumber == 2) {
            m.w->sendMessage(controller, "OnClickSettings", 1);
            // Two seconds are 120 frames, more than the 96 that opening takes.
            m.w.advanceSeconds(2);
        }
        for (const int number : {0, 3, -1}) {
            SCOPED_TRACE(testing::Message() << (objectNumber == 1 ? "closed" : "open") << ", number " << number);
            m.w->sendMessage(controller, "OnClickSettings", number);
            m.w.advanceSeconds(2);
            EXPECT_EQ(button->ObjectNumber, objectNumber);
            for (const std::string& name : kSubButtons) {
                const nk::Vec3 rest = objectNumber == 1 ? home : m.find(name + "pos")->localPosition();
                EXPECT_EQ(m.find(name)->localPosition(), rest) << name;
                EXPECT_EQ(m.find(name)->localScale().x, objectNumber == 1 ? 0 : 1) << name;
            }
        }
    }
}

TEST(MainMenu, TheSettingsButtonOpensThenClosesTheFan) {
    MenuPlayer m;
    m.open();
    auto* button = m.find("settings")->getComponent<noodle::TouchButton>();
    EXPECT_EQ(button->ObjectNumber, 1);
    EXPECT_EQ(m.find("privacy")->localScale().x, 0);
    m.openSettings();
    EXPECT_EQ(button->ObjectNumber, 2);
    EXPECT_EQ(m.find("privacy")->localPosition(), m.find("privacypos")->localPosition());
    m.tap("settings");
    // Closing needs 114 frames, so two seconds leave only 6 to spare; a longer stagger would need
    // a longer wait.
    m.w.advanceSeconds(2);
    EXPECT_EQ(button->ObjectNumber, 1);
    EXPECT_EQ(m.find("privacy")->localPosition(), m.find("settings")->localPosition());
    EXPECT_EQ(m.find("privacy")->localScale().x, 0);
}

TEST(MainMenu, OffersTheRateUsPanelOnSomeVisitsButNeverOnceTheRateLinkWasFollowed) {
    // Counts only the 30 visits with nothing stored. One in three would be 10, and the bounds
    // below accept 5 to 17.
    int offered = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        for (const std::optional<int> rated : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1}}) {
            HeadlessOptions options;
            options.seed = seed;
            MenuPlayer m(options);
            if (rated) m.w->prefs().setInt("RateUsPanel", *rated);
            // open() is not used here because the random generator has to be copied between the
            // load and the first frame.
            m.w->loadSceneNow("MainMenu");
            // A copy, so predicting the draw does not use up the one the menu is about to make.
            nk::Random draw = m.w->random();  // the menu's start makes the next draw
            m.w.step();
            const bool mayOffer = rated.value_or(0) == 0;
            // Offered exactly when a draw from 0, 1, 2 gives 2.
            EXPECT_EQ(m.shown("RateUsPanel"), mayOffer && draw.range(0, 3) == 2)
                << "seed " << seed << ", stored " << rated.value_or(-1);
            if (!rated) offered += m.shown("RateUsPanel");
        }
    }
    // About one visit in three.
    EXPECT_GT(offered, 4);
    EXPECT_LT(offered, 18);
}

TEST(MainMenu, OpenRateUsPanelShowsThePanelOnlyForOne) {
    for (const int state : {1, 0, 2, -1, 7}) {
        SCOPED_TRACE(state);
        MenuPlayer m;
        m.open();
        // Opens the panel first, so that 0, 2, -1 and 7 have to hide it and cannot pass just
        // because it was never shown.
        m.w->sendMessage(m.find("MenuController"), "OpenRateUsPanel", 1);
        m.w->sendMessage(m.find("MenuController"), "OpenRateUsPanel", state);
        EXPECT_EQ(m.shown("RateUsPanel"), state == 1);
    }
}

TEST(MainMenu, TheRateButtonInTheFanOpensThePanelAndLaterHidesItWithoutEndingTheOffer) {
    MenuPlayer m;
    m.open();
    m.openSettings();
    m.tap("rate");
    EXPECT_TRUE(m.shown("RateUsPanel"));
    m.tap("rate_later");
    EXPECT_FALSE(m.shown("RateUsPanel"));
    // Without the key the menu treats the game as not yet rated, so a later visit may offer the
    // panel again.
    EXPECT_FALSE(m.w->prefs().hasKey("RateUsPanel"));
}

TEST(MainMenu, PlayGoesToThePastaSelectionThroughTheLoadingScreen) {
    MenuPlayer m;
    m.open();
    m.tap("play");
    // Selection is only recorded as the target at this point; the scene actually running is still
    // Loading.
    EXPECT_EQ(noodle::splashScene::NextSceneName, "Selection");
    EXPECT_EQ(m.w->sceneName(), "Loading");
}

TEST(MainMenuLinks, PercentEncodingKeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* value;
        const char* encoded;
    };
    // Encoding works byte by byte: the two UTF-8 bytes of one accented letter become two escapes,
    // and a literal percent sign becomes %25.
    for (const Case c : {Case{"com.noodlekitchen.game", "com.noodlekitchen.game"},
                         Case{"Noodle Kitchen Studio", "Noodle%20Kitchen%20Studio"},
                         Case{"a&b=c?d#e/f+g%", "a%26b%3Dc%3Fd%23e%2Ff%2Bg%25"},
                         Case{"-._~", "-._~"},
                         Case{"\xC3\xBC", "%C3%BC"},
                         Case{"", ""}})
        EXPECT_EQ(noodle::percentEncode(c.value), c.encoded) << c.value;
}

// Only the identifier is encoded, while the slashes and colon of host and path stay. The ampersand
// becomes %26, so it cannot begin a second query parameter.
TEST(MainMenuLinks, StorePagesCarryTheEncodedIdentifier) {
    EXPECT_EQ(noodle::storeUrl("https://play.google.com", "/store/apps/developer", "Noodle Kitchen & Co"),
              "https://play.google.com/store/apps/developer?id=Noodle%20Kitchen%20%26%20Co");
}
