// Runs the autoplayer on a headless world, frame by frame, until it has finished.
#pragma once
#include "app/autoplay/Autoplay.h"
#include "support/HeadlessWorld.h"

namespace testing_support {

// False when it has not finished within `limitSeconds` of game time.
inline bool autoplay(HeadlessWorld& w, noodle::Autoplay& player, double limitSeconds) {
    for (int frame = 0; frame < int(limitSeconds * 60); ++frame) {
        nk::Input input;
        player.drive(w.world(), input);
        w->setInput(input);
        w->step(HeadlessWorld::kStep);
        if (player.finished()) return true;
    }
    return false;
}

}  // namespace testing_support
