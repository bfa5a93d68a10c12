// Makes an item the one the child drags next: the hand hint shows (moved to `handPlace`, a local
// position, when given) and the item gets its drag handle. Every step readies its items this way; the
// hand is the step's "handind" unless the step names its own (the boiling step's is "ind1").
#pragma once
#include <optional>

#include "platform/core/Vec.h"

namespace nk {
class Object;
class World;
}  // namespace nk

namespace noodle {

void makeReady(nk::World& world, nk::Object* item, std::optional<nk::Vec2> handPlace = std::nullopt);
void makeReady(nk::Object* hand, nk::Object* item, std::optional<nk::Vec2> handPlace = std::nullopt);

}  // namespace noodle
