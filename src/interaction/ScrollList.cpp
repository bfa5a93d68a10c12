/*
 * Turns pointer events into scrolling and taps. Start measures the cards once and fixes the two
 * ends; a press records where the finger and the content were, drags place the content relative to
 * that, and a release either sends the tap or leaves the velocity to Update. held_ decides who
 * moves the content: the drag while it is true, Update while it is false.
 */
#include "interaction/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteMask.h"

namespace noodle {

namespace {

constexpr float kTapSlop = 0.2f;     // world units a finger may wander in a tap
constexpr float kFriction = 3.5f;    // a flick loses this share of its speed per second, as a rate
constexpr float kSettleRate = 12.f;  // how fast content pulled past an end comes back
constexpr float kRestSpeed = 0.02f;  // viewports per second below which a flick has ended
constexpr float kPastTheEnd = 0.5f;  // past an end the content follows the finger at this rate

}  // namespace

// worldToLocalPoint answers in the space localPosition is given in, so the difference is the
// offset from the card's middle, still in the parent's units. The size is scaled to match: a
// height of 2 at scale 0.5 reaches 0.5 each way. abs keeps a mirrored card's extent positive.
bool ListCard::covers(nk::Vec3 worldPoint) const {
    const nk::Object& card = object();
    const nk::Vec3 here = card.worldToLocalPoint(worldPoint) - card.localPosition();
    const nk::Vec3 scale = card.localScale();
    return std::abs(here.x) <= std::abs(size.x * scale.x) / 2 && std::abs(here.y) <= std::abs(size.y * scale.y) / 2;
}

void ScrollList::describe(nk::Describe<ScrollList>& d) {
    d.field("content", &ScrollList::content);
    d.field("targetObject", &ScrollList::targetObject);
    d.field("method", &ScrollList::method);
}

void ScrollList::Start() {
    // Both ends begin at the content's starting place, so a list that fits its window, or has no
    // mask, has no travel.
    top_ = bottom_ = contentY();
    const auto* mask = object().getComponent<nk::SpriteMask>();
    if (!content || !mask) return;
    float highest = -INFINITY, lowest = INFINITY;
    for (nk::Object* card : content->children()) {
        const auto* c = card->getComponent<ListCard>();
        if (!c) continue;
        const float half = std::abs(c->size.y * card->localScale().y) / 2;
        highest = std::max(highest, card->localPosition().y + half);
        lowest = std::min(lowest, card->localPosition().y - half);
    }
    // With no ListCard among the children the span is minus infinity, the test fails and the ends
    // stay equal. At scale 1, cards spanning 10 in a window of 6 give a travel of 4.
    const float span = highest - lowest;
    if (span > mask->size.y) bottom_ = top_ + (span - mask->size.y) * content->localScale().y;
}

float ScrollList::contentY() const { return content ? content->localPosition().y : 0; }

void ScrollList::setContentY(float y) {
    nk::Vec3 p = content->localPosition();
    p.y = y;
    content->setLocalPosition(p);
}

nk::Vec3 ScrollList::pointerInList() const {
    const nk::Camera* camera = world().mainCamera();  // pointer events only come while there is one
    return content->worldToLocalPoint(camera->screenToWorldPoint(world().input().pointer.position));
}

void ScrollList::OnPointerDown() {
    if (!content) return;
    held_ = true;
    scrolling_ = false;
    velocity_ = 0;
    grabAt_ = pointerInList();
    grabWorld_ = world().mainCamera()->screenToWorldPoint(world().input().pointer.position);
    grabContentY_ = contentY();
}

void ScrollList::OnPointerDrag() {
    if (!held_) return;
    const nk::Vec3 at = world().mainCamera()->screenToWorldPoint(world().input().pointer.position);
    // Once set, scrolling_ stays set until the next press, so a finger that wanders off and comes
    // back does not count as a tap.
    if ((at - grabWorld_).length() > kTapSlop) scrolling_ = true;
    if (!scrolling_) return;

    float y = grabContentY_ + (pointerInList().y - grabAt_.y);
    // At half rate, a finger 1 unit past the end shows the content 0.5 past it.
    if (y < top_) y = top_ - (top_ - y) * kPastTheEnd;
    if (y > bottom_) y = bottom_ + (y - bottom_) * kPastTheEnd;
    const float dt = world().time().deltaTime;
    // Must come before setContentY, since contentY() still has to be the previous place. Averaging
    // with the old velocity smooths uneven pointer steps, and the test on dt avoids dividing by
    // zero.
    if (dt > 0) velocity_ = 0.5f * velocity_ + 0.5f * (y - contentY()) / dt;
    setContentY(y);
}

void ScrollList::OnPointerUp() {
    if (!held_) return;
    held_ = false;
    if (scrolling_) return;  // the flick carries on in Update
    velocity_ = 0;
    // The place of release picks the card, not the place of the press.
    const nk::Vec3 at = world().mainCamera()->screenToWorldPoint(world().input().pointer.position);
    if (ListCard* card = cardAt(at)) world().sendMessage(targetObject.get(), method, card->ObjectNumber);
}

void ScrollList::Update() {
    if (held_ || !content) return;
    const float dt = world().time().deltaTime;
    float y = contentY();
    // clamp needs top_ <= bottom_, which Start ensures as long as the content's vertical scale is
    // not negative.
    const float end = std::clamp(y, top_, bottom_);
    if (y != end) {  // past an end: the content comes back to it
        velocity_ = 0;
        // The exponential makes the return independent of frame rate: after 0.1 s about 30% of the
        // gap is left. It would only creep towards the end, so the last thousandth is snapped;
        // settled() needs the content within the ends.
        y = end + (y - end) * std::exp(-kSettleRate * dt);
        if (std::abs(y - end) < 1e-3f) y = end;
    } else if (velocity_ != 0) {
        y += velocity_ * dt;
        velocity_ *= std::exp(-kFriction * dt);
        const auto* mask = object().getComponent<nk::SpriteMask>();
        const float viewport = mask ? mask->size.y : 1;
        // Decay alone would hardly reach zero, and settled() asks for exactly zero. In a window 6
        // high the flick ends below 0.12 units per second.
        if (std::abs(velocity_) < kRestSpeed * viewport) velocity_ = 0;
    }
    setContentY(y);
}

// Uses content without a check, so callers test it first. A list without a mask counts every point
// as shown.
bool ScrollList::viewportShows(nk::Vec3 worldPoint) const {
    const auto* mask = object().getComponent<nk::SpriteMask>();
    if (!mask) return true;
    const nk::Vec3 here = content->worldToLocalPoint(worldPoint);
    return std::abs(here.x) <= mask->size.x / 2 && std::abs(here.y) <= mask->size.y / 2;
}

ListCard* ScrollList::cardAt(nk::Vec3 worldPoint) const {
    // Cards scrolled out of the window still have a place in the world, so the window is tested
    // before the cards. Where cards overlap, the first child wins.
    if (!content || !viewportShows(worldPoint)) return nullptr;
    for (nk::Object* card : content->children())
        if (auto* c = card->getComponent<ListCard>(); c && card->activeInHierarchy() && c->covers(worldPoint)) return c;
    return nullptr;
}

ListCard* ScrollList::shownCard(int number) const {
    if (!content) return nullptr;
    for (nk::Object* card : content->children())
        if (auto* c = card->getComponent<ListCard>();
            c && c->ObjectNumber == number && card->activeInHierarchy() && viewportShows(card->position()))
            return c;
    return nullptr;
}

}  // namespace noodle
