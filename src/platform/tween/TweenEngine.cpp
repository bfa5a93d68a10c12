#include "platform/tween/TweenEngine.h"

namespace nk {

struct TweenEngine::Running {};

TweenEngine::~TweenEngine() = default;
void TweenEngine::step() {}
void TweenEngine::add(Object*, TweenKind, bool, TweenDef) {}
void TweenEngine::pause(const Object*, bool) {}
void TweenEngine::stop(const Object*) {}
int TweenEngine::count(const Object*) const { return 0; }

}  // namespace nk
