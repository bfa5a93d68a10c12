// Makes an item the one the child drags next: the hand hint "handind" shows (moved to `handPlace`, a
// local position, when given) and the item gets its drag handle. Every step readies its items this way.
#pragma once
#include <optional>

#include "platform/core/Vec.h"

namespace nk {
class Object;
class World;
}  // namespace nk

namespace noodle {

void makeReady(nk::World& world, nk::Object* item, std::optional<nk::Vec2> handPlace = std::nullopt);

}  // namespace noodle
