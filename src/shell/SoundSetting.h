// The game's sound setting, kept in the store under "SoundON" (1: muted, although the name speaks
// of sound on). The menu's sound button flips it; a grown-up can set it from the command line.
#pragma once

namespace nk {
class World;
}

namespace noodle {

inline constexpr const char* kSoundKey = "SoundON";

// Mutes the game and keeps it muted in the store, so the next run and the menu's button agree.
void muteSound(nk::World& world);
// At the start of a run: a muted game stays silent from its first sound, not only from the menu.
void applySoundSetting(nk::World& world);

}  // namespace noodle
