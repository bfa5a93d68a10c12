// UnlockItem: the lock over a selectable item (a pasta card, a vegetable, a piece of meat). Its object's
// name is the item's key in the preference store: 1 there means unlocked, for good, and the lock then
// removes itself every time its scene is loaded. A tap on the lock (its TouchButton calling
// `OnClickLock`) remembers it in `_ClickObjt` and opens its pop-up.
//
// Two kinds: a plain lock opens when a rewarded video has been watched for it (`VideoWatched`); a lock
// with `_MultiVideo` stays, and each watched video pays 100 coins instead, which the child spends on the
// coin unlock (ScoreLocking, which calls `UnlockAll`).
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/Describe.h"
#include "platform/render/TextLabel.h"

namespace noodle {

class UnlockItem : public nk::Component {
public:
    bool _MultiVideo = false;                              // true: a video pays 100 coins and the lock stays
    nk::Ref<nk::Object> _PopUp;                            // opened by a tap on this lock
    nk::Ref<nk::TextLabel> _PopUpBody;                     // the pop-up's body text; never written here
    static nk::RunStatic<nk::Ref<nk::Object>> _ClickObjt;  // the lock tapped last, in any scene

    void Awake() override;

    void OnClickLock();
    // Once for every rewarded video watched to its reward for this lock; it checks nothing itself.
    void VideoWatched();
    void UnlockAll();

    static void describe(nk::Describe<UnlockItem>& d);

private:
    // Removes the lock, and hides its pop-up, when its key says unlocked.
    void DestroyObj();
};

}  // namespace noodle
