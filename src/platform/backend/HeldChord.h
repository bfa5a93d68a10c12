// HeldChord: a key chord that counts only when held down for a while, so a grown-up can leave a
// kiosk run and a child mashing keys cannot. The backend tells it, once a frame, whether every key
// of the chord is down and the real time; letting go of any key starts the wait again.
#pragma once

namespace nk {

class HeldChord {
public:
    explicit HeldChord(double seconds) : seconds_(seconds) {}
    // True from the frame the chord has been held for `seconds` of real time.
    bool update(bool chordDown, double now);

private:
    double seconds_;
    double downSince_ = -1;  // below zero: not held
};

}  // namespace nk
