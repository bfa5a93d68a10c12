#include "app/monkey/Monkey.h"

#include <algorithm>
#include <filesystem>

#include "interaction/dg.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scenes/SceneLoader.h"
#include "shell/Journey.h"
#include "shell/splashScene.h"

namespace noodle {

namespace {

// The designer's board of every kind of picture: a still page with nothing to press, which no child
// reaches from the game.
constexpr const char* kArtBoard = "Gallery";

bool built(nk::World& world, const std::string& scene) {
    std::error_code error;
    return std::filesystem::is_regular_file(world.scenes().scenePath(scene), error);
}

}  // namespace

void Monkey::startTour(nk::World& world) {
    home_ = splashScene::NextSceneName;
    world.log().keepLines(true);  // the rules read each frame's lines
    for (const std::string& scene : world.scenes().buildOrder())
        if (built(world, scene) && scene != kArtBoard) tour_.push_back(scene);
    dish_ = Journey::of(world).scenes();
    share_ = std::max(gestures_ / int(tour_.size()), 1);
}

void Monkey::drive(nk::World& world, nk::Input& input) {
    if (tour_.empty()) startTour(world);
    if (world.sceneName() != scene_) {
        scene_ = world.sceneName();
        seen_.push_back(scene_);
    }
    if (!inGesture() && tour(world, input)) return;

    if (framesLeft_ > 0) {
        --framesLeft_;
        if (pointer_.held()) {
            at_ = at_ + step_;
            pointer_.moveTo(at_);
            if (framesLeft_ == 0) {
                pointer_.release();
                framesLeft_ = whole(0, 20);  // a pause, so what the gesture started can play
            }
        }
    } else if (sent_ < gestures_) {
        begin(world);
    }
    const nk::Input scripted = pointer_.nextFrame();
    input.pointer = scripted.pointer;
    input.touches.clear();
}

void Monkey::check(nk::World& world) { rules_.check(world); }

bool Monkey::tour(nk::World& world, nk::Input& input) {
    if (tour_.empty()) return false;
    // The game heading for a scene that is not built yet (the loading and splash screens go where
    // this names): the monkey sends it where the splash screen first goes instead.
    const std::string& heading = splashScene::NextSceneName;
    if (!heading.empty() && !(built(world, heading) && world.scenes().has(heading))) splashScene::NextSceneName = home_;

    // The boot scene plays once, as the game starts: no child comes back to it. Its gestures end
    // when the game leaves it, and the scenes after share what it left over.
    const bool bootLeft = stop_ == 0 && tour_[0] == world.scenes().buildOrder().front() && arrived_ &&
                          scene_ != tour_[0];
    while (stop_ + 1 < tour_.size() && (gesturesIn_[tour_[stop_]] >= share_ || (stop_ == 0 && bootLeft))) {
        ++stop_;
        share_ = std::max((gestures_ - sent_) / int(tour_.size() - stop_), 1);
        arrived_ = false;
        guide_.reset();
    }
    const std::string& target = tour_[stop_];
    if (scene_ == target && !(guide_ && world.input().pointer.held)) {  // the guide lets go first
        arrived_ = true;
        guide_.reset();
        return false;
    }
    // Into a step of the dish as a child comes to it, the first time; back into it, or into any other
    // scene, at once. A guide that cannot get there in a few minutes of play gives way to a load.
    constexpr double kLongestGuidedWay = 300;
    const bool aStep = std::find(dish_.begin(), dish_.end(), target) != dish_.end();
    if (aStep && !arrived_ && !guide_) {
        guide_ = std::make_unique<Autoplay>(std::nullopt);
        guidedSince_ = world.time().time;
    }
    if (guide_ && !guide_->finished() && world.time().time - guidedSince_ < kLongestGuidedWay) {
        guide_->drive(world, input);
        return true;
    }
    guide_.reset();
    if (!world.requestedScene()) world.loadScene(target);
    arrived_ = true;  // the load is the way in
    input.pointer = pointer_.nextFrame().pointer;
    input.touches.clear();
    return true;
}

void Monkey::begin(nk::World& world) {
    ++sent_;
    ++gesturesIn_[world.sceneName()];
    const int roll = whole(0, 9);
    const Kind kind = roll < 4 ? Kind::Tap : roll < 8 ? Kind::Drag : Kind::Flick;
    at_ = somewhere(world, false);
    pointer_.press(at_);
    if (kind == Kind::Tap) {
        ++taps_;
        step_ = {};
        framesLeft_ = whole(1, 8);
    } else {
        const bool drag = kind == Kind::Drag;
        drag ? ++drags_ : ++flicks_;
        framesLeft_ = drag ? whole(10, 90) : whole(2, 5);
        const nk::Vec2 to = somewhere(world, drag);
        step_ = (to - at_) * (1.0f / float(framesLeft_));
    }
}

nk::Vec2 Monkey::somewhere(nk::World& world, bool onATrigger) {
    const nk::Vec2 screen = world.screenSize();
    const nk::Camera* camera = world.mainCamera();
    if (camera && whole(0, 1) == 0) {
        // Half of these go for an item that can be dragged now, when there is one.
        const bool draggable = !onATrigger && whole(0, 1) == 0;
        std::vector<const nk::BoxCollider*> boxes, grips;
        for (nk::Component* c : world.components())
            if (auto* box = dynamic_cast<nk::BoxCollider*>(c);
                box && box->isTrigger == onATrigger && box->isActiveAndEnabled()) {
                boxes.push_back(box);
                if (draggable && box->object().getComponent<dg>()) grips.push_back(box);
            }
        if (!grips.empty()) boxes = grips;
        if (!boxes.empty()) {
            const nk::Box box = boxes[size_t(whole(0, int(boxes.size()) - 1))]->worldBox();
            return camera->worldToScreenPoint(
                nk::Vec3{uniform(box.min.x, box.max.x), uniform(box.min.y, box.max.y), 0});
        }
    }
    // Anywhere, a little past the edges too: fingers slide off screens.
    return {uniform(-20, screen.x + 20), uniform(-20, screen.y + 20)};
}

std::string Monkey::report(const nk::World& world) const {
    // Each scene once, in the order first seen, with how many times the game came to it.
    std::vector<std::pair<std::string, int>> visits;
    for (const auto& s : seen_) {
        auto it = std::find_if(visits.begin(), visits.end(), [&](auto& v) { return v.first == s; });
        if (it == visits.end())
            visits.push_back({s, 1});
        else
            ++it->second;
    }
    std::string scenes;
    for (const auto& [s, n] : visits) scenes += (scenes.empty() ? "" : ", ") + s + " (" + std::to_string(n) + ")";
    char summary[256];
    std::snprintf(summary, sizeof summary,
                  "Monkey: %d gestures (%d taps, %d drags, %d flicks) in %.0f s of game time\n"
                  "Monkey: %d items picked up, %d coins earned, %d links opened\n",
                  sent_, taps_, drags_, flicks_, world.time().time, rules_.itemsPickedUp(), rules_.coinsEarned(),
                  rules_.linksOpened());
    std::string out = summary;
    out += "Monkey: scenes visited: " + scenes + "\n";
    std::string shares;
    for (const std::string& scene : tour_) {
        const auto it = gesturesIn_.find(scene);
        shares += (shares.empty() ? "" : ", ") + scene + " " + std::to_string(it == gesturesIn_.end() ? 0 : it->second);
    }
    out += "Monkey: gestures per scene: " + shares + "\n";
    for (const auto& b : rules_.broken()) out += "Monkey: broken rule at " + b + "\n";
    if (rules_.broken().empty()) out += "Monkey: every rule held\n";
    return out;
}

}  // namespace noodle
