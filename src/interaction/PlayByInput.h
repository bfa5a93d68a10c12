// PlayByInput: turns the way the child plays into the pointer the game knows, once a frame, before
// the world's step; with drag it changes nothing.
//
// Taps: a press on an item that can be picked up is held back; its tap picks the item up (a press
// where the finger went down), the item then follows the pointer, held, and the next tap puts it
// down where it is: over a target the target takes it, elsewhere it hops home. Other taps, on
// buttons, cards and lists, reach the game as they are.
//
// Keys and switch: a bright ring ("PlayRing") stands on one of the things that can be used now:
// the buttons, the cards a list shows and the items that can be picked up, that a tap at their
// middle would reach (so not what a pop-up's veil covers), in reading order; or the close control
// of a full-screen ad. It goes first to the stop a hint hand points at (the item to pick up, or
// while one is held the place the step's hands show), else the first; and again each time a hand
// comes to point at another stop (the cue's hand, back after a quiet while). Next and Previous move it (keys play); in switch play it steps by itself at
// the grown-up's pace. Select taps a button or card; on an item it picks the item up, and the ring
// then goes between the places that take it; Select there carries the item over (a tool like the
// knife goes in and comes back out, one stroke) and lets go. PutBack lets go of the item, which
// hops home, and is spent: the scene sees Escape only when nothing was carried (the title's "home"). In switch play a tap anywhere is the switch too.
#pragma once
#include <optional>
#include <vector>

#include "interaction/PlayBy.h"
#include "platform/core/Input.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/input/PointerScript.h"

namespace nk {
class Object;
class World;
}  // namespace nk

namespace noodle {

class dg;

class PlayByInput {
public:
    // Rewrites this frame's input for the way chosen in the store.
    void translate(nk::World& world, nk::Input& input);

    // What the ring can stand on now, in its order, and where it stands (null: nowhere).
    const std::vector<nk::Ref<nk::Object>>& stops() const { return stops_; }
    nk::Object* ringOn() const { return ringOn_.get(); }
    // An item is picked up (taps: follows the pointer; keys and switch: waits for its place).
    bool carrying() const { return bool(carried_); }
    // The ring is carrying out a choice (a tap or a carry): keys wait for it.
    bool acting() const { return action_ != Action::None; }

private:
    enum class Action { None, Tap, Carry };

    void byTaps(nk::World& world, nk::Input& input);
    void byRing(nk::World& world, nk::Input& input, PlayBy way);
    void findStops(nk::World& world);
    nk::Object* pointedAt(nk::World& world) const;  // the stop a shown hand points at, if any
    void moveRing(int by);
    void select(nk::World& world);
    void act(nk::World& world);
    void putBack();
    void showRing(nk::World& world);

    PlayBy way_ = PlayBy::drag;
    nk::PointerScript pointer_;
    // taps
    bool swallowing_ = false;  // a press held back from the game until its tap ends
    nk::Vec2 pressedAt_{};
    nk::Ref<dg> carried_;
    // keys and switch
    std::vector<nk::Ref<nk::Object>> stops_;
    nk::Ref<nk::Object> ringOn_;
    nk::Ref<nk::Object> ring_;
    nk::Ref<nk::Object> pointedBefore_;  // what a hand pointed at last frame
    double lastStep_ = 0;  // real time of the switch's last step
    Action action_ = Action::None;
    int actionFrames_ = 0;
    nk::Vec3 fingerAt_{}, carryTo_{};
    std::optional<nk::Vec3> carryBack_;  // a tool comes back out to here before it is let go
};

}  // namespace noodle
