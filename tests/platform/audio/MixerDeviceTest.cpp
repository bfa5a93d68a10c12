/*
 * Runs the real mixer device without a sound card, compares its decoded clip lengths with those of
 * readClipLength, and then takes two voices through play, mute, pause and stop.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/audio/ClipLength.h"
#include "platform/audio/MixerDevice.h"

// SDL's dummy driver mixes without a sound card, so the real mixer runs on any machine.
TEST(AudioMixerDevice, DecodesClipsToTheLengthTheHeadlessRunUsesAndPlaysThem) {
    // Has to come before the device is opened, since SDL reads the variable when audio starts. The
    // 1 replaces a value already set in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<nk::AudioDevice> device = nk::openMixerDevice(error);
    if (!device) GTEST_SKIP() << "no audio here: " << error;

    const std::string sounds = std::string(NOODLE_ASSETS_DIR) + "/sounds/";
    for (const char* name : {"btn2", "bgmusic", "coins"}) {
        SCOPED_TRACE(name);
        const std::string path = sounds + name + ".ogg";
        const std::optional<double> decoded = device->clipLength(path);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_NEAR(*decoded, *nk::readClipLength(path), 0.001) << "a window and a headless run agree to the millisecond";
    }

    const int music = device->play(sounds + "bgmusic.ogg", 0.5f, true);
    const int click = device->play(sounds + "btn2.ogg", 1, false);
    EXPECT_GE(music, 0);
    EXPECT_GE(click, 0);
    EXPECT_NE(music, click);
    // A failed play returns -1, which is why the handles of real voices are checked to be 0 or
    // more.
    EXPECT_EQ(device->play(sounds + "missing.ogg", 1, false), -1);
    device->setMasterVolume(0);
    device->pauseAll(true);
    device->pauseAll(false);
    device->stop(music);
    device->stop(music);  // a stale handle is harmless
}
