/*
 * Plays one drop of the sandbox item as a timed sequence: it lifts the item in the drawing order,
 * hops it over the bowl, shrinks it away, then pays the coins and pops the banner. The drag handle
 * added in Start is what the bowl's trigger looks for before it starts that sequence.
 */
#include "steps/SandboxScene.h"

#include "economy/ScoreHandling.h"
#include "interaction/dg.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/motion/MotionEngine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

namespace {
constexpr int kInBowlSortingOrder = 3;  // between the bowl's back (2) and front (4)
constexpr int kCoinsPerDrop = 5;
}  // namespace

void SandboxScene::describe(nk::Describe<SandboxScene>& d) {
    d.field("item", &SandboxScene::item);
    d.field("bowl", &SandboxScene::bowl);
    d.method("ItemWorking", &SandboxScene::ItemWorking);
    d.method("OnClickPlay", &SandboxScene::OnClickPlay);
    d.method("next", &SandboxScene::next);
    StepComplete::describe(d);
}

void SandboxScene::Start() {
    if (item) item->addComponent<dg>();
}

nk::Sequence SandboxScene::ItemWorking() {
    if (!item || !bowl) co_return;
    if (auto* renderer = item->getComponent<nk::SpriteRenderer>()) renderer->sortingOrder = kInBowlSortingOrder;
    nk::Motion::Jump(item.get(), bowl->position() + nk::Vec3{0, 0.5f, 0}, {.jumpPower = 1, .duration = 0.6f});
    // Each wait equals the motion started just above it, 0.6 s for the hop and 0.5 s for the
    // shrink, so the coins come 1.1 s after the drop. Change a duration and its wait together.
    co_await nk::Wait(0.6);
    nk::Tween::ScaleTo(item.get(), {.x = 0, .y = 0, .time = 0.5f, .ease = nk::Ease::easeInBack});
    co_await nk::Wait(0.5);
    if (ScoreHandling::instance) ScoreHandling::instance->AddScore(kCoinsPerDrop);
    StepComplete::popBanner(*this);
}

void SandboxScene::OnClickPlay() {
    if (ScoreHandling::instance) ScoreHandling::instance->AddScore(1);
}

void SandboxScene::next() { world().loadScene("Sandbox"); }

}  // namespace noodle
