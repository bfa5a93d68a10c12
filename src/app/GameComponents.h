// Every component type of the engine and the game, registered once before the first scene loads.
#pragma once

namespace noodle {

void registerGameComponents();

}  // namespace noodle
