// MoveHelperSplash: moves its object with one tween that the scene file sets up (target, time, delay,
// ease, loop; to the target or from it), started when the object is created. With `playOnce` the
// creation starts nothing. Once in a whole run, the first of these helpers to see a frame plays the
// play-once move instead: the move from where it was placed, without its loop, then a hold where it
// landed.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"
#include "platform/sequence/Sequence.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

class MoveHelperSplash : public nk::Component {
public:
    // To: from where it stands to `EndPoint`. From: at `EndPoint` at once, then back to where it stood.
    enum class ToTransform { MoveTo, MoveFrom };

    nk::Ease EaseType = nk::Ease::linear;
    nk::LoopType loopType = nk::LoopType::none;
    ToTransform toTransform = ToTransform::MoveTo;
    nk::Vec3 EndPoint{};  // x and y are the target; z stays
    float time = 1;
    float delay = 0;
    static nk::RunStatic<bool> playTweenForOnce;  // cleared by the first helper's first frame
    bool playOnce = false;
    bool refislocal = false;  // EndPoint in the parent's space, else in the world's

    void Awake() override;
    void Update() override;

    void PlayTween();
    nk::Sequence PlayTweenForOnce();

    static void describe(nk::Describe<MoveHelperSplash>& d);

private:
    void move(nk::Vec2 to, nk::LoopType loop);
    nk::Vec3 here() const;
    void setHere(nk::Vec3 at);

    nk::Vec3 placed{};  // where the scene put it, before any tween
};

}  // namespace noodle

template <>
struct nk::EnumNames<noodle::MoveHelperSplash::ToTransform> {
    static constexpr const char* names[] = {"MoveTo", "MoveFrom"};
};
