#include "steps/NextMoveCue.h"

#include "economy/UnlockItem.h"
#include "interaction/DropTarget.h"
#include "interaction/HintHand.h"
#include "interaction/PlayBy.h"
#include "interaction/ScrollList.h"
#include "interaction/dg.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace noodle {

namespace {

constexpr float kAboveTheMove = 0.55f;  // the hand's middle over the top of what it points at

template <class T>
T* findIn(const nk::World& world, auto&& accept) {
    for (T* t : world.componentsOf<T>())
        if (t->isActiveAndEnabled() && accept(*t)) return t;
    return nullptr;
}

bool onScreen(const nk::World& world, nk::Vec3 point) {
    const nk::Camera* camera = world.mainCamera();
    if (!camera) return false;
    const nk::Vec2 half = camera->halfExtents();
    const nk::Vec3 eye = camera->object().position();
    return std::abs(point.x - eye.x) <= half.x && std::abs(point.y - eye.y) <= half.y;
}

bool locked(const nk::Object& card) {
    for (size_t i = 0; nk::Object* child = card.child(i); ++i)
        if (child->getComponent<UnlockItem>()) return true;
    return false;
}

// The first card a list shows that is free to choose.
nk::Object* freeShownCard(const ScrollList& list) {
    if (!list.content) return nullptr;
    for (size_t i = 0; nk::Object* card = list.content->child(i); ++i) {
        const ListCard* c = card->getComponent<ListCard>();
        if (c && !locked(*card) && list.shownCard(c->ObjectNumber) == c) return card;
    }
    return nullptr;
}

bool byRing(nk::World& world) {
    const PlayBy way = playBy(world);
    return way == PlayBy::keys || way == PlayBy::switchKey;
}

}  // namespace

void FirstMove::OnPointerUp() {
    for (FirstMove* mark : world().componentsOf<FirstMove>()) mark->found = true;
}

nk::Object* NextMoveCue::waitingMove() const {
    nk::World& w = world();
    // Keys and switch: an item in the ring's hand waits for its place, the ring's first stop.
    if (byRing(w))
        if (const auto* item = findIn<dg>(w, [](const dg& d) { return d.held(); })) {
            const std::vector<nk::Object*> places = placesTaking(w, item->object().tag());
            return places.empty() ? nullptr : places.front();
        }
    if (auto* mark = findIn<FirstMove>(w, [](const FirstMove& m) { return !m.found; })) return &mark->object();
    if (const auto* list =
            findIn<ScrollList>(w, [&](const ScrollList& l) { return onScreen(w, l.object().position()); }))
        if (nk::Object* card = freeShownCard(*list)) return card;
    if (auto* item = findIn<dg>(w, [](const dg& d) { return !d.held() && !d.destroyed(); })) return &item->object();
    return nullptr;
}

bool NextMoveCue::stepHandShown() const {
    for (const HintHand* h : world().componentsOf<HintHand>())
        if (&h->object() != hand.get() && h->shown()) return true;
    return false;
}

void NextMoveCue::Update() {
    if (!hand) return;
    const double now = world().time().time;
    nk::Object* move = waitingMove();
    if (move != waiting_.get()) {
        waiting_ = move;
        quietSince_ = now;
        fresh_ = move != nullptr;
        hide();
    }
    // The wait is counted from the last touch; in keys and switch play the pointer is the ring's,
    // and the child's touch is a key.
    const nk::Input& input = world().input();
    const bool touching = byRing(world()) ? !input.keys.empty() : input.pointer.held;
    if (touching) quietSince_ = now;
    // A move still sliding in (a list, an item hopping home) is pointed at once it stands.
    const nk::Vec3 at = move ? move->position() : nk::Vec3{};
    const bool moving = at != lastAt_;
    lastAt_ = at;
    if (!move || touching || moving || stepHandShown()) {
        hide();
        return;
    }
    if (!shownAt_ && (fresh_ || now - quietSince_ >= kAgainAfter)) show(move);
}

void NextMoveCue::show(nk::Object* move) {
    fresh_ = false;
    nk::Vec3 top = move->position();
    if (const auto* box = move->getComponent<nk::BoxCollider>()) {
        const nk::Box b = box->worldBox();
        top = {(b.min.x + b.max.x) / 2, b.max.y, top.z};
    }
    hand->setPosition({top.x, top.y + kAboveTheMove, hand->position().z});
    shownAt_ = move;
    showHint(hand.get(), true);
}

void NextMoveCue::hide() {
    if (!shownAt_) return;
    shownAt_.reset();
    showHint(hand.get(), false);
}

}  // namespace noodle
