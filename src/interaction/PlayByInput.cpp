#include "interaction/PlayByInput.h"

#include <algorithm>
#include <cmath>

#include "interaction/DropTarget.h"
#include "interaction/HintHand.h"
#include "interaction/ScrollList.h"
#include "interaction/TouchButton.h"
#include "interaction/dg.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Stage.h"

namespace noodle {

namespace {

constexpr int kTapFrames = 6;          // a chosen button is pressed this long, as a finger would
constexpr float kCarryStep = 0.15f;    // world units the carried item moves in a frame
constexpr int kLongestCarry = 600;     // frames: a carry that cannot arrive still ends
constexpr int kRingOrder = 1200;       // above everything, the full-screen ads too
constexpr float kRingMargin = 1.2f;    // the ring stands a little outside what it marks
constexpr float kRowHeight = 0.8f;     // stops this close in height read as one row
constexpr float kHandReach = 2.0f;     // a hand this near a stop points at it

// Escape that put an item back is spent: the scene under it does not also take it as "go back".
bool spendPutBack(nk::Input& input) {
    const auto at = std::find(input.keys.begin(), input.keys.end(), nk::Key::PutBack);
    if (at == input.keys.end()) return false;
    input.keys.erase(at);
    return true;
}

nk::Vec3 middleOf(const nk::Object& o) {
    if (auto* box = o.getComponent<nk::BoxCollider>()) {
        const nk::Box b = box->worldBox();
        return (b.min + b.max) * 0.5f;
    }
    return o.position();
}

nk::Vec2 sizeOf(const nk::Object& o) {
    if (auto* box = o.getComponent<nk::BoxCollider>()) {
        const nk::Box b = box->worldBox();
        return {b.max.x - b.min.x, b.max.y - b.min.y};
    }
    if (auto* card = o.getComponent<ListCard>()) {
        const nk::Vec3 s = o.lossyScale();
        return {card->size.x * std::abs(s.x), card->size.y * std::abs(s.y)};
    }
    return {1, 1};
}

nk::Vec2 toScreen(nk::World& world, nk::Vec3 at) {
    const nk::Camera* camera = world.mainCamera();
    return camera ? camera->worldToScreenPoint(at) : nk::Vec2{};
}

// What a tap at the object's middle would reach first: the object itself, or for a card its list.
bool reachable(nk::World& world, const nk::Object& o, const nk::Object& takesTheTap) {
    const nk::Camera* camera = world.mainCamera();
    if (!camera) return false;
    const nk::Vec3 eye = camera->object().position(), at = middleOf(o);
    if (!nk::Stage::shows({eye.x, eye.y}, {at.x, at.y})) return false;
    const auto hit = world.physics().raycast(camera->screenPointToRay(toScreen(world, at)));
    return hit && &hit->collider->object() == &takesTheTap;
}

}  // namespace

void PlayByInput::translate(nk::World& world, nk::Input& input) {
    const PlayBy way = playBy(world);
    if (way != way_) {  // a grown-up changed the way: whatever was going on is let go
        if (pointer_.held()) pointer_.release();
        carried_ = nullptr;
        swallowing_ = false;
        action_ = Action::None;
        way_ = way;
    }
    if (way == PlayBy::taps) byTaps(world, input);
    else if (way != PlayBy::drag) byRing(world, input, way);
    showRing(world);
}

void PlayByInput::byTaps(nk::World& world, nk::Input& input) {
    const nk::PointerState real = input.pointer;
    if (carried_ && !carried_->isActiveAndEnabled()) carried_ = nullptr;  // a target took it
    if (!carried_ && !pointer_.held()) {
        if (real.down) {
            const nk::Camera* camera = world.mainCamera();
            const auto hit = camera ? world.physics().raycast(camera->screenPointToRay(real.position)) : std::nullopt;
            dg* handle = hit ? hit->collider->object().getComponent<dg>() : nullptr;
            if (handle && handle->isActiveAndEnabled()) {
                swallowing_ = true;
                pressedAt_ = real.position;
                carried_ = handle;
            }
        }
        if (!swallowing_) return;  // buttons, cards and lists take taps as they are
    }
    if (swallowing_ && real.up && carried_ && !pointer_.held()) {
        swallowing_ = false;
        pointer_.press(pressedAt_);  // the pick-up, where the finger went down on the item
    } else if (pointer_.held()) {
        if (real.down) swallowing_ = true;
        if (swallowing_ && real.up) {  // the second tap puts it down
            swallowing_ = false;
            pointer_.moveTo(real.position);
            pointer_.release();
            carried_ = nullptr;
        } else if (!carried_ || spendPutBack(input)) {
            pointer_.release();  // taken by a target, or put back with Escape
            carried_ = nullptr;
        } else {
            pointer_.moveTo(real.position);
        }
    }
    const nk::Input scripted = pointer_.nextFrame();
    input.pointer = scripted.pointer;
    input.touches.clear();
}

void PlayByInput::byRing(nk::World& world, nk::Input& input, PlayBy way) {
    findStops(world);
    const double now = world.time().realtimeSinceStartup;
    // While an item is in the ring's hand Escape puts it back, and only that (mid-carry it waits).
    if (carried_ && spendPutBack(input) && action_ == Action::None) putBack();
    if (action_ == Action::None) {
        bool chose = false;
        for (const nk::Key key : input.keys) {
            if (key == nk::Key::Select) chose = true;
            else if (key != nk::Key::PutBack && way == PlayBy::keys) moveRing(key == nk::Key::Next ? 1 : -1);
        }
        // In switch play the whole screen is the switch's big button.
        if (way == PlayBy::switchKey && input.pointer.up) chose = true;
        if (way == PlayBy::switchKey && now - lastStep_ >= switchPaceSeconds(world)) {
            lastStep_ = now;
            if (!chose) moveRing(1);
        }
        if (chose) {
            lastStep_ = now;
            select(world);
        }
    }
    // The ring's finger is the pointer, to the frame that lets go; a real one reaches the game only
    // while the ring is idle in keys play (a grown-up's mouse), never in switch play, where every
    // tap is the switch.
    const bool ringsFinger = action_ != Action::None || carried_ || way == PlayBy::switchKey;
    if (action_ != Action::None) act(world);
    if (!ringsFinger) return;
    const nk::Input scripted = pointer_.nextFrame();
    input.pointer = scripted.pointer;
    input.touches.clear();
}

void PlayByInput::findStops(nk::World& world) {
    const std::vector<nk::Ref<nk::Object>> before = stops_;
    stops_.clear();
    if (world.ads().showingFullScreen()) {  // the ad covers the game: its close control is all there is
        if (nk::Object* close = world.find("HouseAdClose"); close && close->activeInHierarchy()) stops_.push_back(close);
    } else if (carried_) {
        for (nk::Object* place : placesTaking(world, carried_->object().tag())) stops_.push_back(place);
    } else {
        for (nk::Component* c : world.components()) {
            if (!c->isActiveAndEnabled() || c->destroyed()) continue;
            nk::Object& o = c->object();
            if (dynamic_cast<TouchButton*>(c) || dynamic_cast<dg*>(c)) {
                if (reachable(world, o, o)) stops_.push_back(&o);
            } else if (auto* list = dynamic_cast<ScrollList*>(c); list && list->content) {
                for (nk::Object* card : list->content->children())
                    if (auto* lc = card->getComponent<ListCard>();
                        lc && list->shownCard(lc->ObjectNumber) == lc && reachable(world, *card, list->object()))
                        stops_.push_back(card);
            }
        }
        // Reading order: rows from the top, each from the left.
        std::stable_sort(stops_.begin(), stops_.end(), [](const nk::Ref<nk::Object>& a, const nk::Ref<nk::Object>& b) {
            const nk::Vec3 pa = middleOf(*a), pb = middleOf(*b);
            if (std::abs(pa.y - pb.y) > kRowHeight) return pa.y > pb.y;
            return pa.x < pb.x;
        });
    }
    const bool stillThere = std::any_of(stops_.begin(), stops_.end(), [this](const nk::Ref<nk::Object>& s) {
        return s.get() == ringOn_.get();
    });
    // A hand points at something new (an item made ready, or a hand that has just come, the cue's
    // after a quiet while): the ring goes there, once.
    nk::Object* pointed = pointedAt(world);
    nk::Object* first = pointed ? pointed : stops_.empty() ? nullptr : stops_.front().get();
    const bool fresh = std::none_of(before.begin(), before.end(),
                                    [first](const nk::Ref<nk::Object>& s) { return s.get() == first; });
    const bool newlyPointed = pointed && pointed != pointedBefore_.get();
    pointedBefore_ = pointed;
    if (!stillThere || newlyPointed || (fresh && !stops_.empty() && first != stops_.front().get())) ringOn_ = first;
}

nk::Object* PlayByInput::pointedAt(nk::World& world) const {
    // Where a hand points, the ring goes first: the stop nearest to a hand that shows, within reach.
    nk::Object* nearest = nullptr;
    float best = kHandReach;
    for (nk::Component* c : world.components()) {
        auto* hand = dynamic_cast<HintHand*>(c);
        if (!hand || !hand->shown() || !hand->isActiveAndEnabled()) continue;
        for (const nk::Ref<nk::Object>& stop : stops_) {
            const float d = nk::distance(hand->object().position(), middleOf(*stop));
            if (d < best) {
                best = d;
                nearest = stop.get();
            }
        }
    }
    return nearest;
}

void PlayByInput::moveRing(int by) {
    if (stops_.empty()) return;
    const auto at = std::find_if(stops_.begin(), stops_.end(),
                                 [this](const nk::Ref<nk::Object>& s) { return s.get() == ringOn_.get(); });
    const int n = int(stops_.size());
    const int from = at == stops_.end() ? 0 : int(at - stops_.begin());
    ringOn_ = stops_[size_t(((from + by) % n + n) % n)].get();
}

void PlayByInput::select(nk::World& world) {
    nk::Object* on = ringOn_.get();
    if (!on) return;
    actionFrames_ = 0;
    if (carried_) {  // the place for the item: carry it there
        carryTo_ = middleOf(*on);
        carryBack_ = fingerAt_;
        action_ = Action::Carry;
        return;
    }
    fingerAt_ = middleOf(*on);
    if (dg* handle = on->getComponent<dg>()) {
        carried_ = handle;
        pointer_.press(toScreen(world, fingerAt_));
        ringOn_ = nullptr;  // the ring goes to the first place for it
        return;
    }
    pointer_.press(toScreen(world, fingerAt_));
    action_ = Action::Tap;
}

void PlayByInput::act(nk::World& world) {
    ++actionFrames_;
    if (action_ == Action::Tap) {
        if (actionFrames_ < kTapFrames) return;
    } else {
        const nk::Vec3 way = carryTo_ - fingerAt_;
        const float left = way.length();
        fingerAt_ = left <= kCarryStep ? carryTo_ : fingerAt_ + way * (kCarryStep / left);
        pointer_.moveTo(toScreen(world, fingerAt_));
        const bool taken = !carried_ || !carried_->isActiveAndEnabled();
        if (left <= kCarryStep && !taken && carryBack_) {  // a tool stays in the finger: back out
            carryTo_ = *carryBack_;
            carryBack_.reset();
            return;
        }
        if (!taken && left > kCarryStep && actionFrames_ < kLongestCarry) return;
        carried_ = nullptr;
    }
    pointer_.release();
    action_ = Action::None;
}

void PlayByInput::putBack() {
    if (!carried_) return;
    pointer_.release();
    carried_ = nullptr;
}

void PlayByInput::showRing(nk::World& world) {
    const bool shown = (way_ == PlayBy::keys || way_ == PlayBy::switchKey) && ringOn_;
    nk::Object* ring = ring_.get();
    if (!ring && shown) {
        ring = world.createObject("PlayRing");
        world.dontDestroyOnLoad(ring);
        auto* r = ring->addComponent<nk::SpriteRenderer>();
        r->sprite.id = world.sprites().idOf("ring");
        r->sortingOrder = kRingOrder;
        ring_ = ring;
    }
    if (!ring) return;
    ring->setActive(shown);
    if (!shown) return;
    const nk::Vec3 at = middleOf(*ringOn_);
    const nk::Vec2 size = sizeOf(*ringOn_) * kRingMargin;
    ring->setPosition({at.x, at.y, 0});
    ring->setLocalScale({std::max(size.x, 0.6f), std::max(size.y, 0.6f), 1});
}

}  // namespace noodle
