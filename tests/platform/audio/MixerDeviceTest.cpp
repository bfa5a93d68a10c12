/*
 * Opens the real mixer on SDL's dummy driver and compares the clip lengths it decodes with those
 * nk::readClipLength gives for the same files. One test uses the game's OGG sounds and then works
 * the playback controls; the other writes a WAV of known length. Both skip when no device opens.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/audio/ClipLength.h"
#include "platform/audio/MixerDevice.h"
#include "support/HeadlessWorld.h"

// SDL's dummy driver mixes without a sound card, so the real mixer runs on any machine.
TEST(AudioMixerDevice, DecodesClipsToTheLengthTheHeadlessRunUsesAndPlaysThem) {
    // Set before the device opens, since SDL reads the driver's name when audio starts; the 1
    // replaces a value already there.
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
    // -1 means nothing was started, so a real handle is 0 or more.
    EXPECT_EQ(device->play(sounds + "missing.ogg", 1, false), -1);
    device->setMasterVolume(0);
    device->pauseAll(true);
    device->pauseAll(false);
    device->stop(music);
    device->stop(music);  // a stale handle is harmless
}

// A designer's WAV clip plays in a window as it lasts headless: SDL reads it, no codec needed.
TEST(AudioMixerDevice, DecodesAWavClipToItsLength) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<nk::AudioDevice> device = nk::openMixerDevice(error);
    if (!device) GTEST_SKIP() << "no audio here: " << error;
    testing_support::TempDir dir;
    const std::string path = dir.path() + "/beep.wav";
    // 0.25 s of 8-bit mono at 8 kHz, a rate and format the device converts.
    const uint32_t rate = 8000, samples = 2000;
    std::vector<uint8_t> wav;
    // Lowest byte first, as WAV wants: put(8000, 4) writes 40 1F 00 00.
    const auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(uint8_t(v >> (8 * i)));
    };
    for (char c : std::string("RIFF")) wav.push_back(uint8_t(c));
    // The bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data header, then
    // the samples, 2036 in all.
    put(36 + samples, 4);
    for (char c : std::string("WAVEfmt ")) wav.push_back(uint8_t(c));
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate, 4), put(1, 2), put(8, 2);
    for (char c : std::string("data")) wav.push_back(uint8_t(c));
    put(samples, 4);
    // 8-bit WAV is silent at 128, so this is a square wave between 168 and 88.
    for (uint32_t i = 0; i < samples; ++i) wav.push_back(uint8_t(128 + (i % 16 < 8 ? 40 : -40)));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));

    const std::optional<double> decoded = device->clipLength(path);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_NEAR(*decoded, *nk::readClipLength(path), 0.001);
    // 2000 samples / 8000 a second; agreement alone would miss both being wrong alike.
    EXPECT_NEAR(*decoded, 0.25, 0.001);
    EXPECT_GE(device->play(path, 1, false), 0);
}
