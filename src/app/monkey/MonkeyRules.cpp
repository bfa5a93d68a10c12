/*
 * Looks for breaches from outside the game, in the log, the drag handles' events, the stored coin
 * total and the scene's components. Each check covers one frame and leaves state for the next: the
 * handles it listens to, the last coin total and when a way forward was last seen. The log is read
 * and emptied first, because the coin rule needs to know of a purchase. All breaches go through
 * breakRule, which drops repeats.
 */
#include "app/monkey/MonkeyRules.h"

#include <cstdio>
#include <set>

#include "interaction/TouchButton.h"
#include "interaction/dg.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"

namespace noodle {

namespace {

constexpr double kLongestWithoutWayForward = 60;

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

void MonkeyRules::check(nk::World& world) {
    // Both flags start afresh each frame, so a payment excuses a fall in coins only in the same
    // frame, and a gate pass must come earlier in the same frame's lines than its link.
    bool purchased = false;
    bool gatePassed = false;
    for (const std::string& line : world.log().lines()) {
        // A payment, or a grown-up starting afresh behind the gate.
        if (startsWith(line, "deduct score::") || line == "GrownUps: progress reset") purchased = true;
        if (line == "ParentalGate: passed") gatePassed = true;
        if (startsWith(line, "Open URL")) {
            ++linksOpened_;
            if (!gatePassed) breakRule(world, "a link left the game without the parental gate: " + line);
            gatePassed = false;  // one pass, one link
        }
    }
    world.log().clearLines();
    watchDragHandles(world);
    checkCoins(world, purchased);
    checkWayForward(world);
}

void MonkeyRules::watchDragHandles(nk::World& world) {
    for (nk::Component* c : world.components()) {
        auto* handle = dynamic_cast<dg*>(c);
        // The insert fails for a handle already listened to, so a press is not counted twice in
        // pickUps_.
        if (!handle || c->destroyed() || !watched_.insert(c).second) continue;
        // The callbacks share ownership of this record, so an up event can still write to it after
        // handles_ has dropped it.
        auto held = std::make_shared<Held>(Held{c, false});
        handles_.push_back(held);
        handle->ActionDownEvent.add([this, held] {
            held->held = true;
            ++pickUps_;
        });
        handle->ActionUpEvent.add([held] { held->held = false; });
    }
    // Items, not handles: the knife that a second choice gave a second handle is one knife in the hand.
    std::set<const nk::Object*> heldItems;
    std::string names;
    std::erase_if(handles_, [&](const std::shared_ptr<Held>& h) {
        if (!h->handle) return true;  // a drop target took it: the drag ended there
        if (h->held && heldItems.insert(&h->handle->object()).second)
            names += (names.empty() ? "" : ", ") + h->handle->object().name();
        return false;
    });
    const size_t heldNow = heldItems.size();
    // Forgets addresses without a live record, or a new handle at a reused address would pass for
    // one already watched.
    std::erase_if(watched_, [&](const nk::Component* c) {
        for (auto& h : handles_)
            if (h->handle.get() == c) return false;
        return true;
    });
    if (heldNow > 1) breakRule(world, "two dragged items at once: " + names);
}

void MonkeyRules::checkCoins(nk::World& world, bool purchased) {
    const int coins = world.prefs().getInt("TotalScore", 0);
    // The first frame only sets the baseline. After that 50 to 80 earns 30, and 80 to 60 needs a
    // purchase.
    if (coinsKnown_ && coins < coins_ && !purchased)
        breakRule(world, "the coins fell from " + std::to_string(coins_) + " to " + std::to_string(coins) +
                             " without a purchase");
    if (coinsKnown_ && coins > coins_) coinsEarned_ += coins - coins_;
    coinsKnown_ = true;
    coins_ = coins;
}

void MonkeyRules::checkWayForward(nk::World& world) {
    const double now = world.time().time;
    if (world.sceneName() != scene_) {
        scene_ = world.sceneName();
        lastWayForward_ = now;
        reported_.clear();
        return;
    }
    bool wayForward = world.ads().showingFullScreen();
    for (nk::Component* c : world.components()) {
        if (wayForward) break;
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        wayForward = dynamic_cast<TouchButton*>(c) || dynamic_cast<dg*>(c);
    }
    if (wayForward)
        lastWayForward_ = now;
    else if (now - lastWayForward_ > kLongestWithoutWayForward)
        breakRule(world, "scene '" + scene_ + "' has had no way forward for a minute");
}

void MonkeyRules::breakRule(nk::World& world, const std::string& what) {
    // The text up to the first colon is the key: another pair of held items is not reported again
    // in the same scene, but a coin fall with other numbers is.
    if (!reported_.insert(what.substr(0, what.find(':'))).second) return;
    char at[32];
    std::snprintf(at, sizeof at, "t=%.2f s", world.time().time);
    broken_.push_back(std::string(at) + " in '" + world.sceneName() + "': " + what);
}

}  // namespace noodle
