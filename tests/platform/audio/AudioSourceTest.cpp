/*
 * Plays sources in a headless world and checks isPlaying against what the audio system reports to
 * its device and writes to its history. The device is optional: the audio system owns it, and a
 * test keeps a raw pointer to the recording one, good only while that world keeps the device. A
 * handle is the index of a voice in the device's started list, so an expected stopped list names
 * voices by the order in which they began. Tests move time by stepping the world, which lets them
 * check a clip's end to the frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/AssetRegistry.h"
#include "platform/scenes/SceneLoader.h"
#include "support/HeadlessWorld.h"
#include "RecordingAudioDevice.h"

using testing_support::HeadlessWorld;
using testing_support::RecordingAudioDevice;

namespace {

// btn2.ogg holds 3088 samples at 22050 Hz: 0.14 s, which ends during the 9th frame at 1/60 s.
constexpr double kBtn2Length = 3088.0 / 22050.0;
// 3088 / 22050 is 0.14005 s, or 8.4 frames: after 8 frames (0.1333 s) the clip still sounds, after
// 9 (0.15 s) it is over.
constexpr int kBtn2Frames = 9;

nk::AudioClip clipIn(HeadlessWorld& w, const std::string& name) { return {w->clips().idOf(name)}; }

// The source comes back silent, so a test can attach a device or move the clock before it calls
// Play. The world owns the object and its source.
nk::AudioSource* sourceIn(HeadlessWorld& w, const std::string& object, const std::string& clip, bool loop = false,
                          float volume = 1) {
    auto* s = w->createObject(object)->addComponent<nk::AudioSource>();
    s->clip = clipIn(w, clip);
    s->loop = loop;
    s->volume = volume;
    return s;
}

// The raw pointer has to be taken before the move, which hands the device to the audio system and
// leaves the local pointer empty.
RecordingAudioDevice* attachDeviceTo(HeadlessWorld& w) {
    auto device = std::make_unique<RecordingAudioDevice>();
    auto* recording = device.get();
    w->audio().setDevice(std::move(device));
    return recording;
}

class AudioSourceTest : public ::testing::Test {
protected:
    // googletest builds the fixture anew for each test, so history and handles start from zero
    // every time.
    HeadlessWorld w;

    nk::AudioClip clip(const std::string& name) { return clipIn(w, name); }
    nk::AudioSource* source(const std::string& object, const std::string& clipName, bool loop = false,
                            float volume = 1) {
        return sourceIn(w, object, clipName, loop, volume);
    }
    RecordingAudioDevice* attachDevice() { return attachDeviceTo(w); }
};

}  // namespace

// The recording device never tells anyone that a sound has ended, so both rounds must find the end
// from the clip's length and the world's clock, and on the same frame.
TEST(AudioSourcePlayState, AClipPlaysForItsLengthToTheFrameWithOrWithoutADevice) {
    for (bool withDevice : {false, true}) {
        SCOPED_TRACE(withDevice ? "with a device" : "headless");
        HeadlessWorld w;
        if (withDevice) attachDeviceTo(w);
        nk::AudioSource* s = sourceIn(w, "button", "btn2");
        EXPECT_NEAR(w->audio().clipLength(s->clip), kBtn2Length, 1e-9);
        w.advanceFrames(2);  // a start that is not at time zero
        s->Play();
        // Eight frames after Play is the last moment at which the clip still sounds; the single
        // step below crosses its end.
        w.advanceFrames(kBtn2Frames - 1);
        EXPECT_TRUE(s->isPlaying());
        w.step();
        EXPECT_FALSE(s->isPlaying());
    }
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndPlayingAgainStartsOver) {
    RecordingAudioDevice* device = attachDevice();
    nk::AudioSource* s = source("music", "btn2", true);
    s->Play();
    // Five seconds is more than 35 lengths of this clip, so only the loop can keep it playing.
    w.advanceSeconds(5);
    EXPECT_TRUE(s->isPlaying());
    s->Play();
    // An assertion rather than an expectation, because started[1] is read below. Handle 0 is the
    // first Play and handle 1 the second.
    ASSERT_EQ(device->started.size(), 2u);
    EXPECT_EQ(device->stopped, std::vector<int>{0}) << "the first voice stops when the source plays again";
    EXPECT_TRUE(device->started[1].loop);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(device->stopped, (std::vector<int>{0, 1}));
}

// A one-shot is a voice apart from the one Play starts: it never loops, even on a looping source,
// and Stop does not reach it. Here the loop is handle 0 and the one-shot handle 1.
TEST_F(AudioSourceTest, OneShotsRingOutAndEverySoundIsInTheHistory) {
    RecordingAudioDevice* device = attachDevice();
    nk::AudioSource* s = source("pot", "machine", true, 0.5f);
    s->Play();
    w.advanceFrames(3);
    s->PlayOneShot(clip("coins"), 0.5f);
    EXPECT_FLOAT_EQ(device->started.back().volume, 0.25f) << "the source's volume times the scale";
    EXPECT_FALSE(device->started.back().loop);
    s->Stop();
    EXPECT_EQ(device->stopped, std::vector<int>{0}) << "Stop leaves the one-shot alone";
    s->PlayOneShot({});  // no clip: nothing is heard or recorded

    const auto& history = w->audio().history();
    // Three play calls with a clip or without leave two entries, since the one with an empty clip
    // is not counted.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].clip, "machine");
    EXPECT_EQ(history[0].object, "pot");
    EXPECT_DOUBLE_EQ(history[0].time, 0);
    EXPECT_EQ(history[1].clip, "coins");
    // No frame has run since the one-shot, so the present game time is still its start time.
    EXPECT_DOUBLE_EQ(history[1].time, w->time().time);
}

// The mute is the device's master volume, kept apart from the volume each voice is started with.
// That is why the voices below report 0.6, 0.8, 0.8 and 0.3 although nothing can be heard.
TEST_F(AudioSourceTest, ListenerVolumeMutesEverySourceNowAndLaterWhileSourcesKeepTheirOwnVolume) {
    nk::AudioSource* music = source("music", "bgmusic", true, 0.6f);
    music->Play();
    w->audio().setListenerVolume(0);
    // The recording device begins at -1, so a 0 here shows that attaching it passed on the
    // listener volume set earlier.
    RecordingAudioDevice* device = attachDevice();  // a device that comes later hears the mute too
    EXPECT_EQ(device->masterVolume, 0);

    nk::AudioSource* effect = source("knife", "cut", false, 0.8f);
    effect->Play();
    effect->PlayOneShot(clip("coins"));
    nk::AudioSource* late = source("later", "v1", true, 0.3f);
    late->Play();
    EXPECT_EQ(device->masterVolume, 0) << "new voices do not undo the mute";
    // The order is the music on attaching, then cut, coins and v1. The coins one-shot has the
    // default scale, so it gets the source's 0.8 unchanged.
    ASSERT_EQ(device->started.size(), 4u) << "the music that looped before the device came is picked up";
    EXPECT_FLOAT_EQ(device->started[0].volume, 0.6f);
    EXPECT_FLOAT_EQ(device->started[1].volume, 0.8f);
    EXPECT_FLOAT_EQ(device->started[2].volume, 0.8f);
    EXPECT_FLOAT_EQ(device->started[3].volume, 0.3f);
    EXPECT_TRUE(music->isPlaying() && effect->isPlaying() && late->isPlaying()) << "muted sounds still play";
    EXPECT_FLOAT_EQ(music->volume, 0.6f);

    w->audio().setListenerVolume(1);
    EXPECT_EQ(device->masterVolume, 1);
    EXPECT_EQ(w->audio().listenerVolume(), 1);
}

// Paused frames must not count towards the clip's length: 5 frames before the pause and 3 after
// make 8, still playing, and the ninth ends it. The 100 frames between would otherwise have
// finished it many times over.
TEST_F(AudioSourceTest, APausedGameHoldsItsVoicesAndTheDevice) {
    RecordingAudioDevice* device = attachDevice();
    nk::AudioSource* s = source("button", "btn2");
    s->Play();
    w.advanceFrames(5);
    w->setPaused(true);
    w.advanceFrames(100);
    EXPECT_TRUE(device->paused);
    EXPECT_TRUE(s->isPlaying());
    w->setPaused(false);
    w.advanceFrames(kBtn2Frames - 5 - 1);
    EXPECT_FALSE(device->paused);
    EXPECT_TRUE(s->isPlaying());
    w.step();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsSound) {
    RecordingAudioDevice* device = attachDevice();
    nk::AudioSource* onDisabled = source("fryer", "machine", true);
    nk::AudioSource* onDestroyed = source("mixer", "machine", true);
    onDisabled->Play();
    onDestroyed->Play();
    onDestroyed->PlayOneShot(clip("task4"));
    // The handle of the newest voice: two loops came first, so this is 2.
    const int oneShot = int(device->started.size()) - 1;

    onDisabled->object().setActive(false);
    EXPECT_FALSE(onDisabled->isPlaying());
    w->destroy(&onDestroyed->object());
    // The stopped list is read only after a step, so the test does not fix the exact moment at
    // which destroy silences the loop.
    w.step();
    EXPECT_EQ(device->stopped, (std::vector<int>{0, 1}));
    // A one-shot outlives the source that started it, even when that source is destroyed.
    EXPECT_EQ(std::count(device->stopped.begin(), device->stopped.end(), oneShot), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSceneIsBuilt) {
    w->scenes().build(nlohmann::json::parse(R"({"objects": [
        {"name": "jingle", "components": [{"type": "AudioSource", "clip": "task5", "playOnAwake": true}]},
        {"name": "quiet", "components": [{"type": "AudioSource", "clip": "task4"}]},
        {"name": "sleeping", "active": false,
         "components": [{"type": "AudioSource", "clip": "v2", "playOnAwake": true}]}
    ]})"),
                      "test.json");
    EXPECT_TRUE(w->find("jingle")->getComponent<nk::AudioSource>()->isPlaying());
    EXPECT_FALSE(w->find("quiet")->getComponent<nk::AudioSource>()->isPlaying());
    // One entry shows that neither the source without playOnAwake nor the one on the inactive
    // object made a sound during the build.
    ASSERT_EQ(w->audio().history().size(), 1u);
    EXPECT_EQ(w->audio().history()[0].clip, "task5");

    w->find("sleeping")->setActive(true);  // Awake comes with the first activation
    EXPECT_TRUE(w->find("sleeping")->getComponent<nk::AudioSource>()->isPlaying());
}

TEST_F(AudioSourceTest, MusicOnAnObjectThatSurvivesLoadsKeepsPlaying) {
    // Declared before the world so that it is destroyed after it: the assets directory stays in
    // place for as long as the world may read from it.
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() + "/sounds");
    std::filesystem::create_directories(assets.path() + "/scenes");
    std::filesystem::copy_file(std::string(NOODLE_ASSETS_DIR) + "/sounds/bgmusic.ogg",
                               assets.path() + "/sounds/bgmusic.ogg");
    // The stream is a temporary, closed at the end of this statement, so the scene is fully on
    // disk before the world is made.
    std::ofstream(assets.path() + "/scenes/Next.json") << R"({"objects": []})";
    testing_support::HeadlessOptions options;
    options.assetsDir = assets.path();
    HeadlessWorld world(options);

    nk::Object* holder = world->createObject("MusicHolder");
    world->dontDestroyOnLoad(holder);
    auto* music = holder->addComponent<nk::AudioSource>();
    music->clip = {world->clips().idOf("bgmusic")};
    music->loop = true;
    music->Play();
    auto* sceneSound = world->createObject("kitchen")->addComponent<nk::AudioSource>();
    sceneSound->clip = music->clip;
    sceneSound->loop = true;
    sceneSound->Play();
    // The reference turns false once its source is gone, while the raw pointer would dangle after
    // the load and must not be used there.
    const nk::Ref<nk::AudioSource> sceneRef(sceneSound);

    world->loadSceneNow("Next");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(sceneRef) << "the scene's own source went with its scene";
    // bgmusic lasts 40 s, so 60 s runs past its end and shows that the loop goes on after the load
    // too.
    world.advanceSeconds(60);
    EXPECT_TRUE(music->isPlaying());
}
