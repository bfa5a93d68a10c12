// Leaving a kiosk run: the chord counts only when held without a break for the whole wait.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/HeldChord.h"

TEST(HeldChord, CountsOnlyWhenHeldWithoutABreakForTheWholeWait) {
    struct Frame {
        bool down;
        double now;
        bool fires;
    };
    struct Case {
        const char* what;
        std::vector<Frame> frames;
    };
    // The wait runs from the first frame of an unbroken hold: 11.9 is 1.9 s after 10.0 and too
    // early, 12.0 fires. After the break at 1.6 it runs from 1.7, so 3.6 is too early and 3.7
    // fires.
    const Case cases[] = {
        {"held for two seconds", {{true, 10.0, false}, {true, 11.9, false}, {true, 12.0, true}}},
        {"a break starts the wait again",
         {{true, 0.0, false},
          {true, 1.5, false},
          {false, 1.6, false},
          {true, 1.7, false},
          {true, 3.6, false},
          {true, 3.7, true}}},
        {"taps never add up", {{true, 0.0, false}, {false, 1.0, false}, {true, 2.0, false}, {false, 3.0, false}}},
    };
    for (const Case& c : cases) {
        // The chord remembers its hold between updates, so each case needs its own.
        nk::HeldChord chord(2.0);
        for (const Frame& f : c.frames) EXPECT_EQ(chord.update(f.down, f.now), f.fires) << c.what << " at " << f.now;
    }
}

// The ring's fill: how far the hold has come, back to nothing when a key is let go.
TEST(HeldChord, ItsProgressFillsOverTheHoldAndEmptiesOnLettingGo) {
    nk::HeldChord chord(2.0);
    EXPECT_EQ(chord.progress(), 0);
    chord.update(true, 10.0);
    EXPECT_EQ(chord.progress(), 0);
    chord.update(true, 11.0);
    EXPECT_DOUBLE_EQ(chord.progress(), 0.5);
    chord.update(true, 13.0);
    EXPECT_DOUBLE_EQ(chord.progress(), 1);
    chord.update(false, 13.1);
    EXPECT_EQ(chord.progress(), 0);
}
