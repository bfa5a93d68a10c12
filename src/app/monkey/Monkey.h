// Monkey: a stress player. It sends random taps, drags and flicks through the same pointer path as a
// real finger, as fast as the headless game goes, and takes the game through every built scene of
// the build order in turn (each gets its share of the gestures). Half of the gestures start on a
// collider (half of those on an item that can be dragged) and half of the drags end on a drop
// target, so items are really picked up and dropped.
// After every frame MonkeyRules checks what must hold; the report says what it saw and what broke.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/monkey/MonkeyRules.h"
#include "platform/core/Vec.h"
#include "platform/core/Input.h"
#include "platform/input/PointerScript.h"

namespace nk {
class World;
}

namespace noodle {

class Monkey {
public:
    Monkey(int gestures, uint64_t seed) : gestures_(gestures), random_(seed) {}

    // Replaces the frame's pointer input with the monkey's.
    void drive(nk::World& world, nk::Input& input);
    // After every frame: the rules, and the scenes seen.
    void check(nk::World& world);
    bool finished() const { return sent_ >= gestures_ && !inGesture(); }
    // What it saw, a few lines for the person who ran it; the exit status follows broken().
    std::string report(const nk::World& world) const;
    bool brokeARule() const { return !rules_.broken().empty(); }

private:
    enum class Kind { Tap, Drag, Flick };

    bool inGesture() const { return framesLeft_ > 0 || pointer_.held(); }
    void tour(nk::World& world);
    void begin(nk::World& world);
    nk::Vec2 somewhere(nk::World& world, bool onATrigger);
    float uniform(float least, float most) { return std::uniform_real_distribution<float>(least, most)(random_); }
    int whole(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random_); }

    int gestures_;
    std::mt19937_64 random_;
    MonkeyRules rules_;
    nk::PointerScript pointer_;

    std::vector<std::string> tour_;  // built scenes of the build order
    std::string home_;               // where the splash screen goes first: the menu
    size_t stop_ = 0;                // the tour's scene for the gestures now
    std::vector<std::string> seen_;  // scenes in the order the game showed them
    std::string scene_;

    int sent_ = 0, taps_ = 0, drags_ = 0, flicks_ = 0;
    int framesLeft_ = 0;  // of the gesture under way, then of the pause after it
    nk::Vec2 at_, step_;  // the finger and its move per frame
};

}  // namespace noodle
