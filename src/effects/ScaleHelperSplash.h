// ScaleHelperSplash: scales its object with one tween that the scene file sets up, started when the
// object is created: to `EndPoint` (x and y) or from it back to the scale it had. Left at its
// defaults it shrinks the object away in a second. Switching it off leaves a running tween alone.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

class ScaleHelperSplash : public nk::Component {
public:
    enum class ToTransform { ScaleTo, ScaleFrom };

    nk::Ease EaseType = nk::Ease::linear;
    nk::LoopType loopType = nk::LoopType::none;
    ToTransform toTransform = ToTransform::ScaleTo;
    nk::Vec3 EndPoint{};  // x and y are the target; z stays
    float time = 1;
    float delay = 0;
    bool refislocal = false;  // a scale is always the object's own: kept for the scene files that set it

    void Awake() override { PlayTween(); }
    void PlayTween();

    static void describe(nk::Describe<ScaleHelperSplash>& d);
};

}  // namespace noodle

template <>
struct nk::EnumNames<noodle::ScaleHelperSplash::ToTransform> {
    static constexpr const char* names[] = {"ScaleTo", "ScaleFrom"};
};
