// Where a list goes once its choice is made: just past the right edge of what the window shows,
// found from the window and the list's own size, so it leaves at every shape from 4:3 to 32:9 and
// no finger reaches it there.
#pragma once

namespace nk {
class Object;
}

namespace noodle {

// The x, in the object's parent's units, that puts every collider under the object (its own
// included) past the shown area's right edge; its present x when it has no collider or no camera.
float xPastTheRightEdge(const nk::Object& object);

}  // namespace noodle
