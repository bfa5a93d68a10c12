#include "effects/MoveHelperSplash.h"

#include "platform/core/Object.h"

namespace noodle {

nk::RunStatic<bool> MoveHelperSplash::playTweenForOnce{true};

void MoveHelperSplash::describe(nk::Describe<MoveHelperSplash>& d) {
    d.field("EaseType", &MoveHelperSplash::EaseType);
    d.field("loopType", &MoveHelperSplash::loopType);
    d.field("toTransform", &MoveHelperSplash::toTransform);
    d.field("EndPoint", &MoveHelperSplash::EndPoint);
    d.field("time", &MoveHelperSplash::time);
    d.field("delay", &MoveHelperSplash::delay);
    d.field("playOnce", &MoveHelperSplash::playOnce);
    d.field("refislocal", &MoveHelperSplash::refislocal);
    d.method("PlayTween", &MoveHelperSplash::PlayTween);
    d.method("PlayTweenForOnce", &MoveHelperSplash::PlayTweenForOnce);
}

void MoveHelperSplash::Awake() {
    placed = here();
    if (!playOnce) PlayTween();
}

void MoveHelperSplash::Update() {
    if (!playTweenForOnce) return;
    StartSequence(PlayTweenForOnce());
    playTweenForOnce = false;
}

void MoveHelperSplash::PlayTween() { move({EndPoint.x, EndPoint.y}, loopType); }

nk::Sequence MoveHelperSplash::PlayTweenForOnce() {
    // A move from the target, already started on creation, has put the object at the target: the
    // play-once move starts from where the designer placed it, or it would have nowhere to go back to.
    if (toTransform == ToTransform::MoveFrom) setHere(placed);
    move({EndPoint.x, EndPoint.y}, nk::LoopType::none);
    // Then hold where it landed: after the delay too, or the hold would stop the move before it began.
    co_await nk::Wait(delay + time);
    const nk::Vec3 now = here();
    move({now.x, now.y}, nk::LoopType::none);
}

// Places read and written in the space the tween works in: a world place given to a local move
// would throw a child of a moved parent across the screen.
nk::Vec3 MoveHelperSplash::here() const { return refislocal ? object().localPosition() : object().position(); }

void MoveHelperSplash::setHere(nk::Vec3 at) {
    if (refislocal)
        object().setLocalPosition(at);
    else
        object().setPosition(at);
}

void MoveHelperSplash::move(nk::Vec2 to, nk::LoopType loop) {
    const nk::TweenDef def{
        .x = to.x, .y = to.y, .time = time, .delay = delay, .ease = EaseType, .loop = loop, .local = refislocal};
    if (toTransform == ToTransform::MoveTo)
        nk::Tween::MoveTo(&object(), def);
    else
        nk::Tween::MoveFrom(&object(), def);
}

}  // namespace noodle
