// RotateHelperSplash: turns its object with one tween that the scene file sets up, started when the
// object is created: to `EndingRotation` (degrees about x, y and z, in the world) or from it back to
// where it stood. A turn about x or y draws as a card flip.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"
#include "platform/tween/TweenEngine.h"

namespace noodle {

class RotateHelperSplash : public nk::Component {
public:
    enum class ToTransform { RotateTo, RotateFrom };

    nk::Ease EaseType = nk::Ease::linear;
    nk::LoopType loopType = nk::LoopType::none;
    ToTransform toTransform = ToTransform::RotateTo;
    nk::Vec3 EndingRotation{};
    float time = 1;
    float delay = 0;

    void Awake() override { PlayTween(); }

    static void describe(nk::Describe<RotateHelperSplash>& d);

private:
    void PlayTween();
};

}  // namespace noodle

template <>
struct nk::EnumNames<noodle::RotateHelperSplash::ToTransform> {
    static constexpr const char* names[] = {"RotateTo", "RotateFrom"};
};
