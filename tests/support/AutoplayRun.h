// Runs the autoplayer on a headless world, frame by frame, until it has finished.
#pragma once
#include "app/autoplay/Autoplay.h"
#include "interaction/PlayByInput.h"
#include "support/HeadlessWorld.h"

namespace testing_support {

// False when it has not finished within `limitSeconds` of game time. `ways` (when given) turns the
// player's taps or keys into the game's pointer, as in the game binary.
inline bool autoplay(HeadlessWorld& w, noodle::Autoplay& player, double limitSeconds,
                     noodle::PlayByInput* ways = nullptr) {
    for (int frame = 0; frame < int(limitSeconds * 60); ++frame) {
        nk::Input input;
        player.drive(w.world(), input);
        if (ways) ways->translate(w.world(), input);
        w->setInput(input);
        w->step(HeadlessWorld::kStep);
        if (player.finished()) return true;
    }
    return false;
}

}  // namespace testing_support
