#include "interaction/dg.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "interaction/SceneObjects.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

namespace {

constexpr int kHeldSortingOrder = 50;  // drawn above everything while held

// The hint sprites a step swaps while one of its items is held. The release undoes the pick-up.
struct HintRow {
    std::string_view scene;
    std::vector<std::string_view> names;  // items concerned, by object name...
    std::vector<std::string_view> tags;   // ...or by tag
    std::vector<std::string_view> shownOnDown;
    std::vector<std::string_view> hiddenOnDown;
};

const std::array<HintRow, 4>& hintTable() {
    static const std::array<HintRow, 4> rows{{
        {"MixingScene", {"milk", "flour", "water", "salt", "mixer"}, {"egg"}, {"bowlind"}, {"handind"}},
        {"MakingScene", {"dough1", "dough2"}, {}, {"ind1"}, {}},
        {"FryScene", {}, {"water", "bowl", "salt", "spoon"}, {"ind2"}, {"ind1"}},
        {"CookingScene", {}, {"oil", "platveg", "platmeat", "salt", "spoon"}, {"ind2"}, {"ind1"}},
    }};
    return rows;
}

bool contains(const std::vector<std::string_view>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void dg::Start() {
    myPos = object().localPosition();
    if (auto* renderer = object().getComponent<nk::SpriteRenderer>()) Sortorder = renderer->sortingOrder;
}

void dg::OnPointerDown() {
    held_ = true;
    offset = object().position() - pointerWorldPoint();
    setSortingOrder(kHeldSortingOrder);
    // Caught while still hopping home: the hop stops, or it would pull the item from under the finger.
    nk::Motion::Kill(&object());
    nk::Tween::Pause(&object());
    playPickUpSound(world());
    if (world().sceneName() == "MixingScene") playPickUpSound(world());  // the mixing step plays two
    switchHints(true);
    ActionDownEvent.raise();
}

void dg::OnPointerDrag() {
    // The item became draggable under a finger that was already down on it: that is its pick-up.
    if (!held_) OnPointerDown();
    nk::Vec3 p = pointerWorldPoint() + offset;
    p.z = 0;
    object().setPosition(p);

    // Movement check: remember a reference position, and forget it once the item has moved off it.
    if (flag1 == 0) {
        Pos = object().position();
        flag1 = 1;
    }
    if (object().position() != Pos) {
        flag1 = 0;
        flag2 = 0;
    }
    ActionMoveEvent.raise();
}

void dg::OnPointerUp() {
    if (!held_) return;  // a finger lifted from an item that was never picked up
    held_ = false;
    world().input().cursorVisible = true;
    setSortingOrder(Sortorder);
    nk::Tween::Resume(&object());
    nk::Motion::LocalJump(&object(), {myPos.x, myPos.y, 0}, {.jumpPower = 2, .numJumps = 1, .duration = 0.8f});
    switchHints(false);
    ActionUpEvent.raise();
}

// Pointer events only come while there is a main camera.
nk::Vec3 dg::pointerWorldPoint() const {
    return world().mainCamera()->screenToWorldPoint(world().input().pointer.position, screenPoint.z);
}

void dg::switchHints(bool down) {
    for (const HintRow& row : hintTable()) {
        if (row.scene != world().sceneName()) continue;
        if (!contains(row.names, object().name()) && !contains(row.tags, object().tag())) return;
        for (auto name : row.shownOnDown) showSprite(world(), std::string(name), down);
        for (auto name : row.hiddenOnDown) showSprite(world(), std::string(name), !down);
        return;
    }
}

void dg::setSortingOrder(int order) {
    if (auto* renderer = object().getComponent<nk::SpriteRenderer>()) renderer->sortingOrder = order;
}

}  // namespace noodle
