// The game's sound settings. All sound is kept in the store under "SoundON" (1: muted, although the
// name speaks of sound on): the menu's sound button and the grown-ups' panel flip it, and a grown-up
// can set it from the command line. The background music alone is "MusicOn" (0: off; absent or 1:
// on), set in the grown-ups' panel and followed by the music holder.
#pragma once

namespace nk {
class World;
}

namespace noodle {

inline constexpr const char* kSoundKey = "SoundON";
inline constexpr const char* kMusicKey = "MusicOn";

// Mutes the game and keeps it muted in the store, so the next run and the menu's button agree.
void muteSound(nk::World& world);
// At the start of a run: a muted game stays silent from its first sound, not only from the menu.
void applySoundSetting(nk::World& world);

bool musicOn(nk::World& world);
// Keeps the choice and lets the music holder follow it at once.
void setMusicOn(nk::World& world, bool on);

}  // namespace noodle
