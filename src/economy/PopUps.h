// The two small components of the lock pop-ups.
//
// CloseWatchVideoPopUp: sits on a pop-up; its close control calls `ClosePopUp`, which hides it.
#pragma once
#include "platform/core/Component.h"
#include "platform/message/Describe.h"

namespace noodle {

class CloseWatchVideoPopUp : public nk::Component {
public:
    static void describe(nk::Describe<CloseWatchVideoPopUp>& d) {
        d.method("ClosePopUp", &CloseWatchVideoPopUp::ClosePopUp);
    }

private:
    void ClosePopUp() { object().setActive(false); }
};

// PopUpRewardedVideo: marks the pop-up that offers a video; its one method does nothing.
class PopUpRewardedVideo : public nk::Component {
public:
    static void describe(nk::Describe<PopUpRewardedVideo>& d) {
        d.method("RequestRewardBasedVideo", &PopUpRewardedVideo::RequestRewardBasedVideo);
    }

private:
    void RequestRewardBasedVideo() {}
};

}  // namespace noodle
