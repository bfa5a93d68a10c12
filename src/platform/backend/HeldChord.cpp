/*
 * Times a chord by the caller's clock: with a 2 second wait, down at 10.0 gives true from 12.0.
 */
#include "platform/backend/HeldChord.h"

namespace nk {

bool HeldChord::update(bool chordDown, double now) {
    if (!chordDown) {
        downSince_ = -1;
        return false;
    }
    if (downSince_ < 0) downSince_ = now;
    return now - downSince_ >= seconds_;
}

}  // namespace nk
