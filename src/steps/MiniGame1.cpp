#include "steps/MiniGame1.h"

#include <algorithm>
#include <utility>

#include "economy/ScoreHandling.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Stage.h"
#include "shell/splashScene.h"

namespace noodle {

namespace {
constexpr float kBalloonHalfWidth = 0.5f;  // a balloon's collider is 1 wide
}  // namespace

void MiniGame1::describe(nk::Describe<MiniGame1>& d) {
    d.field("AllFruit", &MiniGame1::AllFruit);
    d.method("OnClickBaloon", &MiniGame1::OnClickBaloon);
    d.method("home", &MiniGame1::home);
    StepComplete::describe(d);
}

void MiniGame1::Awake() {
    coll = object().getComponent<nk::BoxCollider>();
    const float p = object().position().x;
    if (!coll) {
        x1 = x2 = p;
        return;
    }
    const nk::Box box = coll->worldBox();
    const float w = box.max.x - box.min.x;
    x1 = p - w * 0.5f;
    x2 = p + w * 0.5f;
}

void MiniGame1::Start() {
    // The way home passes through the loading screen: its pictures are made while the balloons
    // fly, so leaving does not stall on them (the title before this game asked for none).
    world().prepareScene("Loading");
    StartSequence(MiniGame(1));
}

nk::Sequence MiniGame1::MiniGame(float tym) {
    // One balloon after another for as long as the scene lives: each wait is drawn afresh.
    for (;;) {
        co_await nk::WaitRealtime(tym);
        releaseBalloon();
        tym = world().random().range(1.0f, 2.0f);
    }
}

void MiniGame1::releaseBalloon() {
    std::vector<nk::Object*> templates;
    for (size_t i = 1; i < AllFruit.size(); ++i)
        if (nk::Object* t = AllFruit[i].get(); t && !t->destroyed()) templates.push_back(t);
    if (templates.empty()) return;  // none left this time; the next wait may find some
    nk::Object* original = templates[size_t(world().random().range(0, int(templates.size())))];

    nk::Object* balloon = world().instantiate(*original);
    const nk::Vec3 here = object().position();
    const auto [from, to] = span();
    balloon->setPosition({world().random().range(from, to), here.y, here.z});
    balloon->setEulerAngles({});
    balloon->setActive(true);  // the templates wait hidden, so they do not rise themselves
}

// The collider's span, as wide again as a wider window shows more than the design area, and starting
// right of the home button, so balloons rise across the whole sky and never under home.
std::pair<float, float> MiniGame1::span() const {
    const nk::Camera* camera = world().mainCamera();
    const float wider = camera ? std::max(1.0f, camera->halfExtents().x / nk::Stage::kDesignHalfWidth) : 1.0f;
    const float middle = (x1 + x2) / 2, half = (x2 - x1) / 2 * wider;
    float from = middle - half;
    const float to = middle + half;
    if (const nk::Object* home = world().find("home"))
        if (const auto* box = home->getComponent<nk::BoxCollider>())
            from = std::min(to, std::max(from, box->worldBox().max.x + kBalloonHalfWidth));
    return {from, to};
}

// The balloon pops by itself (its own press); the number only tells which colour it was.
void MiniGame1::OnClickBaloon(int /*no*/) {
    if (ScoreHandling::instance) ScoreHandling::instance->AddScore(1);
}

void MiniGame1::Update() {
    if (world().input().pressed(nk::Key::PutBack)) home();  // Escape, with nothing to put back
}

void MiniGame1::home() {
    if (std::exchange(leaving_, true)) return;
    splashScene::GoTo(world(), "MainMenu");
}

}  // namespace noodle
