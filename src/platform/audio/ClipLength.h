// How long a sound file lasts, read from the file itself: the headless run has no mixer to ask, and
// a voice must still end when its sound would have. Ogg Vorbis and WAV, the two kinds of clip.
#pragma once
#include <optional>
#include <string>

namespace nk {

// Seconds of sound in the file, or nothing when it cannot be read or is of another kind.
std::optional<double> readClipLength(const std::string& path);

}  // namespace nk
