// The ways a child moves things, chosen by a grown-up: by dragging (the default), by taps (a tap
// picks an item up, it follows the pointer, a second tap puts it down), by keys (a bright ring goes
// from one thing that can be used to the next; one key chooses) or by a single switch (the ring
// steps by itself; one key, or a tap anywhere, chooses). Kept in the store under "PlayBy" as
// "drag", "taps", "keys" or "switch"; the switch's pace, in seconds between steps, under
// "SwitchPace" in tenths of a second.
#pragma once
#include <optional>
#include <string>

namespace nk {
class World;
}

namespace noodle {

enum class PlayBy { drag, taps, keys, switchKey };

inline constexpr const char* kPlayByKey = "PlayBy";
inline constexpr const char* kSwitchPaceKey = "SwitchPace";
inline constexpr PlayBy kPlayWays[] = {PlayBy::drag, PlayBy::taps, PlayBy::keys, PlayBy::switchKey};
// The paces a grown-up can choose, in tenths of a second; 1.5 s unless chosen.
inline constexpr int kSwitchPaces[] = {10, 15, 20, 30};
inline constexpr int kDefaultSwitchPace = 15;

const char* playByName(PlayBy way);  // "drag", "taps", "keys", "switch"
std::optional<PlayBy> playByNamed(const std::string& name);

PlayBy playBy(nk::World& world);
void choosePlayBy(nk::World& world, PlayBy way);
double switchPaceSeconds(nk::World& world);
int switchPace(nk::World& world);  // tenths of a second
void chooseSwitchPace(nk::World& world, int tenths);

}  // namespace noodle
