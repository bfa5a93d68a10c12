#include "platform/motion/MotionEngine.h"

namespace nk {

void MotionEngine::step() {}

}  // namespace nk
