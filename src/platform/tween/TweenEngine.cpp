#include "platform/tween/TweenEngine.h"

namespace nk {

void TweenEngine::step() {}

}  // namespace nk
