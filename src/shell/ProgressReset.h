// Starting afresh, for a new child or a game handed on: the coins and every opened item go, while
// the grown-ups' settings (sound, music, full screen) and the answer to the rate-us offer stay. The
// store is written at once and the line "GrownUps: progress reset" logged.
#pragma once

namespace nk {
class World;
}

namespace noodle {

void resetProgress(nk::World& world);

}  // namespace noodle
