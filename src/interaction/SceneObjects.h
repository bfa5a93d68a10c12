// Small calls on scene objects found by name, shared by every step: play a sound object, start a
// particle effect, show or hide a hint sprite, play one of a numbered sound family. A missing object
// is skipped (and logged once per scene), so a scene without, say, the "coins" sound still plays.
#pragma once
#include <string>

namespace nk {
class World;
}

namespace noodle {

void playSound(nk::World& world, const std::string& name);
void playParticles(nk::World& world, const std::string& name);
void showSprite(nk::World& world, const std::string& name, bool shown);

// One sound of a family picked at random: "random" 1..14 (pick-ups), "v" 1..10 (voice cheers).
void playPickUpSound(nk::World& world);
void playVoiceCheer(nk::World& world);

}  // namespace noodle
