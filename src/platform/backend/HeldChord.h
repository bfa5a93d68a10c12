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
    // How far the hold has come, 0 (not held) to 1, as of the last update: the ring that shows it.
    double progress() const { return progress_; }

private:
    double seconds_;
    double downSince_ = -1;  // below zero: not held
    double progress_ = 0;
};

}  // namespace nk
