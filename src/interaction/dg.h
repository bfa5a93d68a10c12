// dg: makes a scene object draggable with one finger. A step controller attaches it when the item's
// turn comes; the item then follows the finger, and when it is let go anywhere it hops back to where it
// stood when dg started. Dropping is the target's business: the target's trigger destroys this
// component (and the item's collider) when the item enters it, which ends the drag on the spot. While
// the item is held, dg plays pick-up sounds and swaps the step's hint sprites, as the scene's
// WhileHeld says. A drop target takes only an item that is held: one hopping home through it is not
// dropped there.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Vec.h"

namespace noodle {

class dg : public nk::Component {
public:
    nk::Event<> ActionDownEvent;  // at the end of a pick-up
    nk::Event<> ActionMoveEvent;  // at the end of every drag step
    nk::Event<> ActionUpEvent;    // at the end of a release
    nk::Vec3 myPos;               // home: the local position when dg started
    int Sortorder = 0;            // the sprite's sorting order when dg started
    nk::Vec3 Pos;                 // reference position of the movement check

    void Start() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    // True from the pick-up to the release: the item is under a finger.
    bool held() const { return held_; }

private:
    bool takenWhereLetGo();
    nk::Vec3 pointerWorldPoint() const;
    void setSortingOrder(int order);

    nk::Vec3 screenPoint;  // only its depth is used; it stays 0
    nk::Vec3 offset;       // item minus pointer at pick-up: the finger keeps its spot on the item
    int flag1 = 0;         // 1 while Pos holds a reference for the movement check
    int flag2 = 0;         // cleared by the movement check
    bool held_ = false;
    bool caughtMidHop_ = false;  // picked up while hopping home, perhaps already inside a target
    // (The game's third flag, flagb, was never read or written, so it is not here.)
};

}  // namespace noodle
