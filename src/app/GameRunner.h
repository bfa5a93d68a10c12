// GameRunner: one run of the game from parsed options: world, backend, first scene, run loop.
#pragma once
#include "app/GameOptions.h"

namespace nk {
class World;
}

namespace noodle {

// Returns the process exit status: 0 done, 2 bad scene data or a missing asset (message on stderr).
int runGame(const GameOptions& options);

// What every world of the game is given before its first scene: a scene that fails to load at run
// time leads back to the main menu.
void setUpWorld(nk::World& world);

// Resets what the game keeps in statics for a whole run (a new run in the same process: tests).
void resetRunState();

}  // namespace noodle
