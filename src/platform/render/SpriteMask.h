// SpriteMask: a rectangle of the world through which the sprites that name it are seen; outside it
// they are cut away. The cutting steps show a whole vegetable through a mask that steps left with
// every cut. The rectangle is `size` (world units) times the object's scale, centred on the object
// and never turned. A disabled or inactive mask cuts nothing.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"

namespace nk {

class SpriteMask : public Component {
public:
    Vec2 size{1, 1};

    static void describe(Describe<SpriteMask>& d) { d.field("size", &SpriteMask::size); }
};

}  // namespace nk
