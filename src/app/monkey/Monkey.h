// Monkey: a stress player. It sends random taps, drags and flicks through the same pointer path as a
// real finger, as fast as the headless game goes, and spreads them evenly over every built scene of
// the build order, in turn. It comes into a step of the dish the way a child does, with autoplay's
// moves from wherever it is (the pasta chosen, the steps before played), so each step starts as it
// would in play; a scene off the dish, or a step the game left while the monkey still owed it
// gestures, it loads directly. Half of the gestures start on a collider (half of those on an item
// that can be dragged) and half of the drags end on a drop target, so items are really picked up and
// dropped.
// After every frame MonkeyRules checks what must hold; the report says what it saw, how many
// gestures each scene had, and what broke.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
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
    // Between gestures: on to the next scene of the tour once this one had its share, and into it.
    // True while autoplay has the finger, on its way into a step.
    bool tour(nk::World& world, nk::Input& input);
    void startTour(nk::World& world);
    void begin(nk::World& world);
    nk::Vec2 somewhere(nk::World& world, bool onATrigger);
    float uniform(float least, float most) { return std::uniform_real_distribution<float>(least, most)(random_); }
    int whole(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random_); }

    int gestures_;
    std::mt19937_64 random_;
    MonkeyRules rules_;
    nk::PointerScript pointer_;

    std::vector<std::string> tour_;  // built scenes of the build order
    std::vector<std::string> dish_;  // the steps of a dish, which autoplay's moves lead into
    std::string home_;               // where the splash screen goes first: the menu
    size_t stop_ = 0;                // the tour's scene for the gestures now
    int share_ = 1;                  // the gestures it is owed
    bool arrived_ = false;           // the stop's scene was reached once
    std::unique_ptr<Autoplay> guide_;  // playing into the stop's step; null when the monkey has the finger
    double guidedSince_ = 0;           // game time the guide took the finger
    std::map<std::string, int> gesturesIn_;
    std::vector<std::string> seen_;  // scenes in the order the game showed them
    std::string scene_;

    int sent_ = 0, taps_ = 0, drags_ = 0, flicks_ = 0;
    int framesLeft_ = 0;  // of the gesture under way, then of the pause after it
    nk::Vec2 at_, step_;  // the finger and its move per frame
};

}  // namespace noodle
