// ScoreLocking: the coin unlock. It sits on the coin pop-up, whose pay control calls `CheckScore`:
// with coins enough for `ScoreForLock` it takes them, closes the pop-up and opens the lock tapped last
// (UnlockItem::_ClickObjt). Without enough the pay row (`PayRow`) shakes and the coin counter
// flashes, so the child sees the coins are too few, and the pop-up stays open for a video.
//
// It closes the pop-up it sits on rather than asking the selection screen to, so the same pop-up
// serves the locks of any scene (the cutting steps' lists hold no selection controller).
#pragma once
#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/Describe.h"

namespace noodle {

class ScoreLocking : public nk::Component {
public:
    static nk::RunStatic<nk::Ref<ScoreLocking>> instance;  // the one created last; nothing reads it
    int ScoreForLock = 0;                                  // the price, in coins
    nk::Ref<nk::Object> PayRow;                            // shakes when the coins are too few

    void Awake() override;

    void CheckScore();

    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<ScoreLocking>& d);
};

}  // namespace noodle
