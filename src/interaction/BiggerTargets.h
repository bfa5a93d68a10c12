// Bigger targets, a grown-up's setting for a child whose taps land beside what they aim at: every
// button, card and item takes the finger up to 1.5 times its width and height around its middle,
// the art staying where and as big as it is; where two grown boxes meet, a tap belongs to the nearer
// (Physics::pick). Kept in the store under "TargetScale" in percent: 100 (absent), 125 or 150.
#pragma once

namespace nk {
class World;
}

namespace noodle {

inline constexpr const char* kTargetScaleKey = "TargetScale";
inline constexpr int kTargetScales[] = {100, 125, 150};

int targetScale(nk::World& world);  // percent
// Kept, and the world's pointer follows at once.
void chooseTargetScale(nk::World& world, int percent);
// At the start of a run: the kept scale.
void applyTargetScale(nk::World& world);

}  // namespace noodle
