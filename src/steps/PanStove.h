// What the two pan steps (boiling and sauce) share: an item brought over the pan (the hand and the
// pan's glow go away, the item draws in front), the stove button readied (its glow "ind3", its touch
// button and a pulse), and the stove lit (button off, its lit look, the fire's animation).
#pragma once
#include "platform/core/Vec.h"
#include "platform/render/Sprite.h"

namespace nk {
class Object;
class World;
}  // namespace nk

namespace noodle::pan {

void overPan(nk::World& world, nk::Object* hand, nk::Object* item, nk::Vec2 at, int sortingOrder);
void readyStove(nk::World& world, nk::Object* stoveButton);
void lightStove(nk::World& world, nk::Object* stoveButton, nk::Sprite lit, nk::Object* fire);

}  // namespace noodle::pan
