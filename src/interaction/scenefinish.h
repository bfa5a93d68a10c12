// scenefinish: the finish form of the step-complete presentation: "next" slides in and the two
// completion sounds play, with no particles and no right-arrow nudge (its `nexteffect` and `next` are
// empty by-name targets).
#pragma once
#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace noodle {

class scenefinish : public nk::Component {
public:
    void endscene() { StepComplete{.form = StepComplete::finish}.endscene(*this); }
    void nexteffect() {}  // the slide of "next" lands here; the finish form adds nothing
    void next() {}

    static void describe(nk::Describe<scenefinish>& d) {
        d.method("endscene", &scenefinish::endscene);
        d.method("nexteffect", &scenefinish::nexteffect);
        d.method("next", &scenefinish::next);
    }
};

}  // namespace noodle
