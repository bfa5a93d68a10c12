// A muted game is silent from its first sound, before the menu reads the setting.
#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/prefs/PrefStore.h"
#include "shell/SoundSetting.h"
#include "support/HeadlessWorld.h"

TEST(SoundSetting, AMutedStoreSilencesTheRunFromItsStart) {
    testing_support::TempDir data;
    {
        testing_support::HeadlessWorld first({.dataDir = data.path()});
        noodle::applySoundSetting(first.world());
        EXPECT_EQ(first->audio().listenerVolume(), 1.0f);
        noodle::muteSound(first.world());
        EXPECT_EQ(first->audio().listenerVolume(), 0.0f);
    }
    testing_support::HeadlessWorld next({.dataDir = data.path()});  // kept without a clean quit
    noodle::applySoundSetting(next.world());
    EXPECT_EQ(next->audio().listenerVolume(), 0.0f);
}
