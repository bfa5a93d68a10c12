#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/ScoreHandling.h"
#include "economy/ScoreLocking.h"
#include "economy/UnlockItem.h"
#include "effects/niddle.h"
#include "effects/rightarrow.h"
#include "interaction/DropTarget.h"
#include "interaction/PlayByInput.h"
#include "interaction/ScrollList.h"
#include "interaction/TouchButton.h"
#include "interaction/dg.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiCanvas.h"
#include "platform/scenes/SceneLoader.h"
#include "shell/AdsController.h"
#include "platform/tween/TweenEngine.h"
#include "shell/Journey.h"
#include "shell/SelectionScene.h"
#include "shell/splashScene.h"
#include "steps/MeatCuttingScene.h"
#include "steps/NextMoveCue.h"
#include "steps/VegCuttingScene.h"

namespace noodle {

namespace {

constexpr float kDragStep = 0.15f;      // world units a finger moves in one frame
constexpr int kTapFrames = 6;           // a tap holds the finger down this long
constexpr int kLongestDragFrames = 600;
constexpr double kLookAtNewScene = 1.0;  // seconds the child looks before the first action
constexpr double kLookAfterAction = 0.6;
constexpr double kNoticeNewItem = 1.0;   // the hand hint moves to the item first
constexpr double kGiveUpAfter = 60;      // seconds without anything to do
constexpr float kHandReach = 1.5f;  // world units from a hand hint to the button it points at
constexpr int kLaterButton = 2;  // the rate-us panel's "later": OpenRateUsPanel(2) hides it
constexpr int kBalloonsToPop = 3;
constexpr float kBalloonReach = 2.0f;  // a balloon this near the middle, up or down, is easy to tap

// Scenes that run on their own: the child only watches.
bool watchOnly(const std::string& scene) { return scene == "Boot" || scene == "Splash" || scene == "Loading"; }

nk::Vec3 centreOf(const nk::BoxCollider& collider) {
    const nk::Box box = collider.worldBox();
    return (box.min + box.max) * 0.5f;
}

// The active button whose press calls `method` (with `number`, when given).
TouchButton* buttonCalling(Look& look, const std::string& method, std::optional<int> number = {}) {
    for (TouchButton* button : look.all<TouchButton>())
        if (button->TouchUp == method && (!number || button->ObjectNumber == *number)) return button;
    return nullptr;
}

// A control that waits for a tap has a hand hint showing beside it: the shown "hand" sprite nearest
// to an active button, within reach. The hand that points at an item to drag has no button near it.
// The first-move cue's hand is left out: it points where the lists and grids below are played.
TouchButton* buttonUnderShownHand(Look& look) {
    const nk::Sprite hand{look.world().sprites().idOf("hand")};
    TouchButton* nearest = nullptr;
    float nearestDistance = kHandReach;
    const auto isCue = [&](const nk::Object& o) {
        const auto& cues = look.all<NextMoveCue>();
        return std::any_of(cues.begin(), cues.end(), [&](const NextMoveCue* c) { return c->hand.get() == &o; });
    };
    for (nk::SpriteRenderer* hint : look.all<nk::SpriteRenderer>()) {
        if (hint->sprite != hand || isCue(hint->object())) continue;
        for (TouchButton* button : look.all<TouchButton>()) {
            auto* box = button->object().getComponent<nk::BoxCollider>();
            if (!box) continue;
            const float d = nk::distance(hint->object().position(), centreOf(*box));
            if (d < nearestDistance) {
                nearest = button;
                nearestDistance = d;
            }
        }
    }
    return nearest;
}

bool among(const std::vector<nk::Ref<nk::Object>>& objects, const nk::Object* o) {
    return std::any_of(objects.begin(), objects.end(), [o](const nk::Ref<nk::Object>& r) { return r.get() == o; });
}

// The item to drag next: one with a drag handle that no target has taken yet in this visit.
dg* draggableItem(Look& look, const std::vector<nk::Ref<nk::Object>>& delivered) {
    for (dg* handle : look.all<dg>())
        if (!among(delivered, &handle->object())) return handle;
    return nullptr;
}

bool onInterfaceCanvas(const nk::Object& object) {
    for (const nk::Object* o = object.parent(); o; o = o->parent())
        if (o->getComponent<nk::UiCanvas>()) return true;
    return false;
}

// Where the item goes: the trigger volume of a drop target that has work for its tag. A step may have
// several targets; each says what it takes.
nk::BoxCollider* dropTargetFor(Look& look, const nk::Object& item) {
    for (DropTarget* target : look.all<DropTarget>()) {
        if (!target->accepts(item.tag())) continue;
        auto* box = target->object().getComponent<nk::BoxCollider>();
        if (box && box->isTrigger && box->isActiveAndEnabled()) return box;
    }
    return nullptr;
}

// An item a target took is still at work there (a salting): the child watches it to the end.
bool aTargetIsWorking(Look& look) {
    const auto& targets = look.all<DropTarget>();
    return std::any_of(targets.begin(), targets.end(), [](const DropTarget* t) { return t->working(); });
}

bool canAfford(const ScoreLocking& coinUnlock) {
    return ScoreHandling::instance && ScoreHandling::instance->MainScore >= coinUnlock.ScoreForLock;
}

bool rewardedVideoReady() {
    const AdsController* ads = AdsController::instance.get();
    return ads && ads->rewardedAd && ads->rewardedAd->isLoaded();
}

// A lock covers its card: the card itself is out of reach under it.
bool lockedCard(const nk::Object& card) {
    for (const nk::Object* child : card.children())
        if (child->getComponent<UnlockItem>()) return true;
    return false;
}
bool locked(const TouchButton& card) { return lockedCard(card.object()); }

// Whether the object and everything it hangs from stand still (no tween or motion moves them).
bool standsStill(const nk::Object& object) {
    for (const nk::Object* o = &object; o; o = o->parent())
        if (nk::Tween::Count(o) > 0 || nk::Motion::Count(o) > 0) return false;
    return true;
}

}  // namespace

void Autoplay::drive(nk::World& world, nk::Input& input) {
    if (!seeded_) {
        random_.setSeed(world.config().seed);
        seeded_ = true;
    }
    look_.emplace(world);
    if (!finished_) {
        if (world.sceneName() != scene_) sceneChanged(world);
        if (!finished_) {
            if (gesture_ != Gesture::None) continueGesture(world);
            else if (!closeFullScreenAd(world)) decide(world);
        }
    }
    // The child's finger is the only pointer: the mouse and real touches are set aside.
    const nk::Input scripted = pointer_.nextFrame();
    input.pointer = scripted.pointer;
    input.touches.clear();
    input.keys = scripted.keys;
}

void Autoplay::sceneChanged(nk::World& world) {
    scene_ = world.sceneName();
    gesture_ = Gesture::None;
    chosenFromList_ = false;
    pressedGrids_.clear();
    delivered_.clear();
    if (pointer_.held()) pointer_.release();
    pause(world, kLookAtNewScene);
    lastActionAt_ = world.time().realtimeSinceStartup;
    if (scene_ == "MainMenu") seenMenu_ = true;

    // A dish ends when the journey's last step leads back to its start.
    if (dishesServed_ >= dishes_.value_or(1) && scene_ == Journey::of(world).start()) {
        finish(world, "Autoplay: " + std::to_string(dishesServed_) + " dish(es) served; stopping");
        return;
    }
    if (scene_ == "Loading") {
        const std::string next = splashScene::NextSceneName;
        const bool built = std::filesystem::exists(world.scenes().scenePath(next)) && world.scenes().has(next);
        // Not a scene of the balloon game's way home: the loading screen then goes to the pasta choice.
        if (!next.empty() && !built) finish(world, "Autoplay: scene '" + next + "' is not built yet; stopping");
    }
}

void Autoplay::finish(nk::World& world, const std::string& why) {
    // Done cooking: a child who came through the menu goes back there for the balloons first.
    if (seenMenu_ && !balloonsVisited_) lastWords_ = why;
    else stop(world, why);
}

bool Autoplay::closeFullScreenAd(nk::World& world) {
    if (!world.ads().showingFullScreen()) return false;
    nk::Object* close = world.find("HouseAdClose");
    if (!close || !close->activeInHierarchy()) return true;  // the close control shows after a moment
    if (world.ads().countingDown()) return true;             // a video pays only when watched to its end
    if (seenAdClose_.get() != close) {
        seenAdClose_ = close;
        pause(world, kNoticeNewItem);
    }
    if (world.time().realtimeSinceStartup >= busyUntil_) tap(world, close->position(), *close);
    return true;
}

void Autoplay::decide(nk::World& world) {
    const double now = world.time().realtimeSinceStartup;
    if (now < busyUntil_) return;
    if (now - lastActionAt_ > kGiveUpAfter) {
        stop(world, "Autoplay: nothing to do in scene '" + scene_ + "' for a long while; stopping");
        return;
    }
    if (scene_ == "MainMenu") playMenu(world);
    else if (scene_ == "Title") playTitle(world);
    else if (scene_ == "Scene7") playBalloons(world);
    else if (scene_ == "Selection") playSelection(world);
    else if (!watchOnly(scene_)) playStep(world);
}

void Autoplay::playMenu(nk::World& world) {
    // The rate-us panel covers the menu: say "later" first.
    if (TouchButton* later = buttonCalling(*look_, "OpenRateUsPanel", kLaterButton)) {
        tapButton(world, *later);
        return;
    }
    if (lastWords_) {
        if (balloonsVisited_) {
            stop(world, *lastWords_);
        } else if (TouchButton* balloons = buttonCalling(*look_, "OnClickBalloons")) {
            balloonsVisited_ = true;
            tapButton(world, *balloons);
        }
        return;
    }
    if (TouchButton* play = buttonCalling(*look_, "OnClickPlay"))
        tapButton(world, *play);
}

void Autoplay::playTitle(nk::World& world) {
    // The buttons swing once they have landed: then play stands still enough to tap.
    TouchButton* play = buttonCalling(*look_, "play");
    if (play && play->object().getComponent<niddle>()) tapButton(world, *play);
}

void Autoplay::playBalloons(nk::World& world) {
    // A popped balloon is gone by the time the child looks again; one that was missed floats on.
    if (aimedAtBalloon_ && !tappedBalloon_) ++balloonsPopped_;
    aimedAtBalloon_ = false;
    if (balloonsPopped_ >= kBalloonsToPop) {
        if (TouchButton* home = buttonCalling(*look_, "home")) tapButton(world, *home);
        return;
    }
    for (TouchButton* button : look_->all<TouchButton>()) {
        if (button->object().tag() != "baloon") continue;
        const nk::Vec3 middle = centreOf(*button->object().getComponent<nk::BoxCollider>());
        if (std::abs(middle.y) > kBalloonReach) continue;
        tappedBalloon_ = &button->object();
        aimedAtBalloon_ = true;
        tap(world, middle, button->object());
        return;
    }
}

void Autoplay::playSelection(nk::World& world) {
    if (lastWords_) {  // on the way back to the menu
        if (TouchButton* home = buttonCalling(*look_, "home")) tapButton(world, *home);
        return;
    }
    if (playLocks(world)) return;
    if (TouchButton* pasta = buttonCalling(*look_, "LoadLevel", nextPasta_)) {
        nextPasta_ = nextPasta_ % SelectionScene::PastaShapes + 1;
        if (locked(*pasta)) return;
        tapButton(world, *pasta);
        dishStartCoins_ = ScoreHandling::instance ? ScoreHandling::instance->MainScore : 0;
        dishStartTime_ = world.time().time;
    }
}

bool Autoplay::playLocks(nk::World& world) {
    // An open coin pop-up: pay when the coins are there, else close it.
    if (TouchButton* pay = buttonCalling(*look_, "CheckScore")) {
        const auto* coinUnlock = pay->targetObject ? pay->targetObject->getComponent<ScoreLocking>() : nullptr;
        TouchButton* tapped = coinUnlock && canAfford(*coinUnlock) ? pay : buttonCalling(*look_, "ClosePopUp");
        if (tapped) tapButton(world, *tapped);
        return true;
    }
    // An open watch pop-up: watch when a video is ready, else close it.
    if (TouchButton* watch = buttonCalling(*look_, "WatchVideo")) {
        TouchButton* tapped = rewardedVideoReady() ? watch : buttonCalling(*look_, "ClosePopUp");
        if (tapped) tapButton(world, *tapped);
        return true;
    }
    const auto* coinUnlock = world.findComponent<ScoreLocking>();
    for (UnlockItem* lock : look_->all<UnlockItem>()) {
        if (lock->destroyed()) continue;
        const bool opens = lock->_MultiVideo ? coinUnlock && canAfford(*coinUnlock) : rewardedVideoReady();
        if (!opens) continue;
        if (auto* button = lock->object().getComponent<TouchButton>()) {
            tapButton(world, *button);
            return true;
        }
    }
    return false;
}

void Autoplay::playStep(nk::World& world) {
    if (pressGridChoice(world)) return;

    if (dg* handle = draggableItem(*look_, delivered_)) {
        if (seenHandle_.get() != handle) {
            seenHandle_ = handle;
            pause(world, kNoticeNewItem);
            return;
        }
        nk::Object& item = handle->object();
        auto* grip = item.getComponent<nk::BoxCollider>();
        nk::BoxCollider* target = dropTargetFor(*look_, item);
        if (grip && target) {
            if (nk::Motion::Count(&item) == 0) startDrag(world, item, centreOf(*grip), target->object());
            return;  // else wait until it stands still
        }
    }

    nk::Object* next = world.find("next");
    if (next && next->getComponent<rightarrow>()) {
        if (aTargetIsWorking(*look_)) return;
        if (seenNext_.get() != next) {  // a moment to enjoy the banner first
            seenNext_ = next;
            pause(world, kLookAtNewScene);
            return;
        }
        if (TouchButton* button = next->getComponent<TouchButton>(); button && button->isActiveAndEnabled()) {
            tapButton(world, *button);
            if (Journey::of(world).endsAt(scene_)) dishServed(world);
            return;
        }
    }

    if (TouchButton* pointedAt = buttonUnderShownHand(*look_)) {
        if (seenHandle_.get() != pointedAt) {  // the hand shows it first
            seenHandle_ = pointedAt;
            pause(world, kNoticeNewItem);
            return;
        }
        tapButton(world, *pointedAt);
        return;
    }
    if (playLocks(world)) return;  // a locked card on the list: buy it or watch for it first
    chooseFromList(world);
}

// A grid of choices is the buttons on the interface canvas that pass a number and share a parent:
// one press on each per visit, once it stands still where it slid in.
bool Autoplay::pressGridChoice(nk::World& world) {
    std::vector<TouchButton*> grid;
    for (TouchButton* button : look_->all<TouchButton>()) {
        if (button->ObjectNumber == 0 || !button->object().parent() ||
            !onInterfaceCanvas(button->object()) || among(pressedGrids_, button->object().parent()) ||
            !standsStill(button->object()))
            continue;
        if (!grid.empty() && grid.front()->object().parent() != button->object().parent()) continue;
        grid.push_back(button);
    }
    if (grid.empty()) return false;
    std::vector<int> numbers;
    for (const TouchButton* b : grid) numbers.push_back(b->ObjectNumber);
    const std::string method = grid.front()->TouchUp;
    const int number = pickFresh(method, numbers);
    for (TouchButton* b : grid) {
        if (b->ObjectNumber != number) continue;
        world.log("Autoplay: presses " + method + " " + std::to_string(number));
        pressedGrids_.push_back(b->object().parent());
        tapButton(world, *b);
        return true;
    }
    return false;
}

int Autoplay::pickFresh(const std::string& key, const std::vector<int>& numbers) {
    std::set<int>& chosen = chosen_[key];
    std::vector<int> fresh;
    for (int n : numbers)
        if (!chosen.contains(n)) fresh.push_back(n);
    if (fresh.empty()) {  // all of them had their turn: start again
        for (int n : numbers) chosen.erase(n);
        fresh = numbers;
    }
    const int picked = fresh[size_t(random_.range(0, int(fresh.size())))];
    chosen.insert(picked);
    return picked;
}

void Autoplay::dishServed(nk::World& world) {
    ++dishesServed_;
    const int total = ScoreHandling::instance ? ScoreHandling::instance->MainScore : 0;
    char line[200];
    std::snprintf(
        line, sizeof line, "dish %d: pasta %d, vegetable %d, meat %d; %d coins (total %d); %.1f s of game time",
        dishesServed_, int(SelectionScene::SelectedPastaType), int(VegCuttingScene::SelectedVegitable),
        int(MeatCuttingScene::SelectedMeat), total - dishStartCoins_, total, world.time().time - dishStartTime_);
    dishLines_.push_back(line);
    world.log(std::string("Autoplay: ") + line);
}

std::string Autoplay::report() const {
    std::string out;
    for (const std::string& line : dishLines_) out += line + "\n";
    return out;
}

// One choice per visit of a scene, once the list stands still where it slid in.
void Autoplay::chooseFromList(nk::World& world) {
    if (chosenFromList_) return;
    for (ScrollList* list : look_->all<ScrollList>()) {
        if (!list->content || !list->settled() ||
            !standsStill(list->object()))
            continue;
        std::vector<ListCard*> shown;
        for (nk::Object* card : list->content->children())
            if (auto* lc = card->getComponent<ListCard>();
                lc && list->shownCard(lc->ObjectNumber) == lc && !lockedCard(*card))
                shown.push_back(lc);
        if (shown.empty()) continue;
        std::vector<int> numbers;
        for (const ListCard* lc : shown) numbers.push_back(lc->ObjectNumber);
        const int number = pickFresh(list->object().name(), numbers);
        ListCard* card =
            *std::find_if(shown.begin(), shown.end(), [number](ListCard* lc) { return lc->ObjectNumber == number; });
        world.log("Autoplay: taps card " + std::to_string(card->ObjectNumber) + " of " + list->object().name());
        chosenFromList_ = true;
        tap(world, card->object().position(), card->object());
        return;
    }
}

PlayBy Autoplay::way(nk::World& world) const { return ways_ ? playBy(world) : PlayBy::drag; }

void Autoplay::tap(nk::World& world, nk::Vec3 at, nk::Object& what) {
    if (const PlayBy w = way(world); w == PlayBy::keys || w == PlayBy::switchKey) {
        byRing(world, {&what});
        return;
    }
    fingerAt_ = at;
    pointer_.press(toScreen(world, at));
    gesture_ = Gesture::Tap;
    gestureFrames_ = 0;
    lastActionAt_ = world.time().realtimeSinceStartup;
}

void Autoplay::tapButton(nk::World& world, const TouchButton& button) {
    // Every button has a collider.
    tap(world, centreOf(*button.object().getComponent<nk::BoxCollider>()), const_cast<nk::Object&>(button.object()));
}

void Autoplay::startDrag(nk::World& world, nk::Object& item, nk::Vec3 from, nk::Object& place) {
    dragHandle_ = item.getComponent<dg>();
    dragItem_ = &item;
    if (const PlayBy w = way(world); w == PlayBy::keys || w == PlayBy::switchKey) {
        byRing(world, {&item, &place});
        return;
    }
    fingerAt_ = from;
    dragTo_ = centreOf(*place.getComponent<nk::BoxCollider>());  // a drop target's trigger
    dragBack_ = from;
    tapsPickedUp_ = false;
    pointer_.press(toScreen(world, from));
    gesture_ = Gesture::Drag;
    gestureFrames_ = 0;
    lastActionAt_ = world.time().realtimeSinceStartup;
}

void Autoplay::continueGesture(nk::World& world) {
    ++gestureFrames_;
    if (gesture_ == Gesture::Ring) {
        continueRing(world);
        return;
    }
    bool done = false;
    if (gesture_ == Gesture::Tap) {
        done = gestureFrames_ >= kTapFrames;
    } else if (way(world) == PlayBy::taps && !tapsPickedUp_) {
        // Taps: the first tap picks the item up; the finger then moves over without pressing.
        if (gestureFrames_ < kTapFrames) return;
        pointer_.release();
        tapsPickedUp_ = true;
        return;
    } else {
        const nk::Vec3 way = dragTo_ - fingerAt_;
        const float left = way.length();
        fingerAt_ = left <= kDragStep ? dragTo_ : fingerAt_ + way * (kDragStep / left);
        pointer_.moveTo(toScreen(world, fingerAt_));
        const bool arrived = left <= kDragStep;
        if (arrived && dragHandle_ && dragBack_) {  // the target left the item in the finger: back out
            dragTo_ = *dragBack_;
            dragBack_.reset();
            return;
        }
        // The child lets go once the target has taken the item, or at the end of the way.
        if (!dragHandle_ && dragItem_) delivered_.push_back(dragItem_);
        done = !dragHandle_ || arrived || gestureFrames_ >= kLongestDragFrames;
    }
    if (!done) return;
    if (tapsPickedUp_ && dragHandle_) {  // taps: the item is still in hand; a second tap puts it down
        tapsPickedUp_ = false;
        pointer_.press(pointer_.position());
        gesture_ = Gesture::Tap;
        gestureFrames_ = 0;
        return;
    }
    tapsPickedUp_ = false;
    gestureDone(world);
}

void Autoplay::gestureDone(nk::World& world) {
    if (pointer_.held()) pointer_.release();
    gesture_ = Gesture::None;
    pause(world, kLookAfterAction);
    lastActionAt_ = world.time().realtimeSinceStartup;
}

void Autoplay::byRing(nk::World& world, std::vector<nk::Ref<nk::Object>> goals) {
    ringGoals_ = std::move(goals);
    ringChose_ = false;
    gesture_ = Gesture::Ring;
    gestureFrames_ = 0;
    lastActionAt_ = world.time().realtimeSinceStartup;
}

void Autoplay::continueRing(nk::World& world) {
    if (ways_->acting()) return;  // the ring is tapping or carrying: watch it
    if (ringChose_) {             // the ring has done what was chosen
        ringChose_ = false;
        ringGoals_.erase(ringGoals_.begin());
        if (!dragHandle_ && dragItem_) delivered_.push_back(dragItem_);
    }
    // Done, or what was wanted went away (a card slid off): look again.
    if (ringGoals_.empty() || !ringGoals_.front() || gestureFrames_ >= kLongestDragFrames) {
        if (ways_->carrying()) pointer_.pressKey(nk::Key::PutBack);
        dragItem_ = nullptr;
        gestureDone(world);
        return;
    }
    if (ways_->ringOn() == ringGoals_.front().get()) {
        pointer_.pressKey(nk::Key::Select);
        ringChose_ = true;
        gestureFrames_ = 0;
    } else if (way(world) == PlayBy::keys && gestureFrames_ % 2 == 0) {
        pointer_.pressKey(nk::Key::Next);  // the switch steps by itself
    }
}

void Autoplay::pause(nk::World& world, double seconds) {
    busyUntil_ = std::max(busyUntil_, world.time().realtimeSinceStartup + seconds);
}

void Autoplay::stop(nk::World& world, const std::string& why) {
    world.log(why);
    if (pointer_.held()) pointer_.release();
    finished_ = true;
}

nk::Vec2 Autoplay::toScreen(nk::World& world, nk::Vec3 at) const {
    const nk::Camera* camera = world.mainCamera();
    return camera ? camera->worldToScreenPoint(at) : nk::Vec2{};
}

}  // namespace noodle
