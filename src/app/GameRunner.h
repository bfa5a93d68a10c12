// GameRunner: one run of the game from parsed options: world, backend, first scene, run loop.
#pragma once
#include "app/GameOptions.h"

namespace nk {
class World;
}

namespace noodle {

// Returns the process exit status: 0 done, 2 bad scene data or a missing asset (message on stderr).
int runGame(const GameOptions& given);

// What every world of the game is given before its first scene: a scene that fails to load at run
// time leads back to the main menu.
void setUpWorld(nk::World& world);

// The screen a run starts with: full screen unless asked otherwise or left in a window last time
// (F11, the grown-ups' panel); a kiosk is always full screen. Headless too, so the panel shows it.
void setUpScreen(nk::World& world, const GameOptions& options);

// Resets what the game keeps in statics for a whole run (a new run in the same process: tests).
void resetRunState();

}  // namespace noodle
