/*
 * Times an unbroken hold from the first update that finds the chord down: half a second into two
 * gives 0.25.
 */
#include "platform/backend/HeldChord.h"

#include <algorithm>

namespace nk {

bool HeldChord::update(bool chordDown, double now) {
    if (!chordDown) {
        downSince_ = -1;
        progress_ = 0;
        return false;
    }
    if (downSince_ < 0) downSince_ = now;
    progress_ = seconds_ > 0 ? std::min(1.0, (now - downSince_) / seconds_) : 1;
    return now - downSince_ >= seconds_;
}

}  // namespace nk
