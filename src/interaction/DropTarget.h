// DropTarget: the drop target of a cooking step, on the target's trigger volume (the bowl, the
// machine, the pan). When an item the child is holding enters it, the target
//   1. writes "hit is::" and the item's tag to the log,
//   2. plays a pick-up sound ("random" 1..14; not for a tool's stroke, whose pick-up played one) and a
//      voice cheer ("v" 1..10),
//   3. takes the item's drag handle and collider away (the drag ends there and the item can never
//      come in again), unless its route keeps them (the knife of the cutting steps); an item with no
//      route here keeps them, unless the target says otherwise (`keepsUnrouted`),
//   4. does what the target itself adds (`OnTaken`), then starts the controller's sequence for that
//      tag as a sequence of its own.
// Only a held item is taken: one hopping home after a release elsewhere passes through untouched,
// though a finger that catches it inside and lets go there drops it (dg).
//
// A step's target lists its routes once:
//
//     class BowlTrigger : public DropTargetFor<MixingScene> {
//         Routes routes() const override {
//             return {{"milk", &MixingScene::MilkWorking}, {"flour", &MixingScene::FlourWorking}};
//         }
//     };
#pragma once
#include <string>
#include <vector>

#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/message/Describe.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sequence/Sequence.h"

namespace noodle {

class DropTarget : public nk::Component {
public:
    // Whether an item of this tag has work here (autoplay and tests ask where an item goes).
    virtual bool accepts(const std::string& tag) const = 0;
    // Whether the sequence the last item taken here started is still at work (autoplay waits for it).
    bool working() const { return !work_.finished(); }

    // Every drop target carries the basic form of the step-complete presentation (the steps run
    // their controller's), registered for by-name calls with no describe() of the target's own.
    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    template <class T>
    static void describe(nk::Describe<T>& d) {
        StepComplete::describe(d);
    }

protected:
    // Steps 1 to 3 above; false (and nothing done) when the item is not held.
    bool take(nk::BoxCollider& entering, bool keepsHandle);
    // Whether a held item with no route here keeps its handle and collider.
    virtual bool keepsUnrouted(const std::string& /*tag*/) const { return true; }
    // A target's own touch on every held item it takes, routed or not (the meat board's "cut").
    virtual void OnTaken(nk::Object& /*item*/) {}

    nk::SequenceHandle work_;
};

// The places that would take an item of this tag now: each open target's trigger, in scene order
// (the ring's stops for a carried item, and where the cue points while one is carried).
std::vector<nk::Object*> placesTaking(nk::World& world, const std::string& tag);

template <class Controller>
class DropTargetFor : public DropTarget {
public:
    struct Route {
        std::string tag;
        nk::Sequence (Controller::*work)();
        bool keepsHandle = false;
    };
    using Routes = std::vector<Route>;

    bool accepts(const std::string& tag) const override {
        for (const Route& r : routes())
            if (r.tag == tag) return true;
        return false;
    }

    void OnTriggerEnter(nk::BoxCollider* other) override {
        const Routes all = routes();
        const Route* route = nullptr;
        for (const Route& r : all)
            if (r.tag == other->object().tag()) route = &r;
        const bool keeps = route ? route->keepsHandle : keepsUnrouted(other->object().tag());
        if (!take(*other, keeps)) return;
        OnTaken(other->object());
        if (!route) return;
        if (Controller* controller = Controller::instance.get()) work_ = StartSequence((controller->*route->work)());
    }

protected:
    virtual Routes routes() const = 0;
};

}  // namespace noodle
