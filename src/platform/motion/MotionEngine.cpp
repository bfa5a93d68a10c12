#include "platform/motion/MotionEngine.h"

namespace nk {

struct MotionEngine::Running {};

MotionEngine::~MotionEngine() = default;
void MotionEngine::step() {}
void MotionEngine::add(Running*) {}
void MotionEngine::kill(const Object*) {}
int MotionEngine::count(const Object*) const { return 0; }

}  // namespace nk
