/*
 * Runs the motions of one world. add() takes a motion in, and step() takes it through begin(),
 * show() and finish() as its clock allows. Ended motions are only marked during the walk and
 * erased after it.
 */
#include "platform/motion/MotionEngine.h"

#include <algorithm>

#include "platform/motion/MotionRunning.h"

namespace nk {

MotionEngine::MotionEngine(World& world) : world_(world) {}
MotionEngine::~MotionEngine() = default;

void MotionEngine::step() {
    const Time& time = world_.time();
    // Motions call no game code, so the list stays as it is for the whole step.
    for (auto& r : running_) {
        // Comes before everything else, so begin(), show() and finish() are not called on a target
        // that has gone.
        if (!r->alive()) {
            r->ended = true;
            continue;
        }
        const bool starting = r->clock.waiting();
        const auto dt = r->clock.advance(time.frameCount, time.deltaTime);
        if (!dt) continue;
        if (starting) r->begin();
        r->elapsed += *dt;
        if (TweenClock::reached(r->elapsed, r->duration)) {
            r->finish();
            r->ended = true;
        } else {
            r->show(float(r->elapsed / r->duration));
        }
    }
    std::erase_if(running_, [](const std::unique_ptr<Running>& r) { return r->ended; });
}

void MotionEngine::add(Running* running) { running_.emplace_back(running); }

void MotionEngine::kill(const Object* object) {
    std::erase_if(running_, [&](const std::unique_ptr<Running>& r) { return r->owner.get() == object; });
}

int MotionEngine::count(const Object* object) const {
    // Without this, null would match motions whose owner has gone.
    if (!object) return 0;
    return int(std::count_if(running_.begin(), running_.end(),
                             [&](const std::unique_ptr<Running>& r) { return r->owner.get() == object; }));
}

}  // namespace nk
