#include "economy/ScoreLocking.h"

#include <string>

#include "economy/ScoreHandling.h"
#include "economy/UnlockItem.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"

namespace noodle {

namespace {
constexpr float kShakeDegrees = 6;  // a no-nod of the pay row
constexpr float kShakeSeconds = 0.5f;
}  // namespace

nk::RunStatic<nk::Ref<ScoreLocking>> ScoreLocking::instance;

void ScoreLocking::describe(nk::Describe<ScoreLocking>& d) {
    d.field("ScoreForLock", &ScoreLocking::ScoreForLock);
    d.field("PayRow", &ScoreLocking::PayRow);
    d.method("CheckScore", &ScoreLocking::CheckScore);
    StepComplete::describe(d);
}

void ScoreLocking::Awake() { instance = this; }

void ScoreLocking::CheckScore() {
    ScoreHandling* counter = ScoreHandling::instance.get();
    if (!counter) return;  // a scene without a counter has no coins to pay with
    nk::Object* tapped = UnlockItem::_ClickObjt.get();
    UnlockItem* lock = tapped ? tapped->getComponent<UnlockItem>() : nullptr;
    // The lock tapped last has opened since, or its scene has gone: nothing to buy, so no coins go.
    if (!lock) {
        object().setActive(false);
        return;
    }
    if (counter->MainScore < ScoreForLock) {
        world().log("Not Enough Score Please Watch Vedio and Get more Score");
        if (PayRow && nk::Motion::Count(PayRow.get()) == 0)
            nk::Motion::PunchRotation(PayRow.get(), {0, 0, kShakeDegrees}, {.duration = kShakeSeconds, .vibrato = 8});
        counter->Flash();
        return;
    }
    world().log("deduct score::" + std::to_string(ScoreForLock));
    counter->DeductScore(ScoreForLock);
    object().setActive(false);
    lock->UnlockAll();
}

}  // namespace noodle
