// SelectionScene: the controller of the scene "Selection", the hub of the game. The player picks a
// pasta shape there; the choice stays in SelectedPastaType for the whole run (the later steps index
// their own arrays by it) and the game goes on to the mixing step. It also opens and closes the two
// pop-ups that the item locks use.
#pragma once
#include <vector>

#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/Describe.h"

namespace noodle {

class SelectionScene : public nk::Component {
public:
    static nk::RunStatic<nk::Ref<SelectionScene>> instance;
    static constexpr int PastaShapes = 6;  // the choices 1..6; arrays indexed by the choice have 7 entries
    static nk::RunStatic<int> SelectedPastaType;  // 1 until the first choice; never stored
    nk::Ref<nk::Object> ScorePopUp;   // offers to unlock an item for coins
    nk::Ref<nk::Object> WatchAdsPop;  // offers coins for watching a video
    static nk::RunStatic<nk::Ref<nk::Object>> _refAdsPopObj;  // the AdsObj entry whose coin pop-up opened last
    std::vector<nk::Ref<nk::Object>> AdsObj;   // one per lockable item, by its button's number

    void Start() override;

    void LoadLevel(int LevelNo);
    void home();
    void ScorePopOpen(int ObjNo);
    void ScorePopClose();
    void WatchAdsPopOpenForCoin();
    void WatchAdsPopClose();

    void endscene() { StepComplete{.form = StepComplete::selection}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }

    static void describe(nk::Describe<SelectionScene>& d);
};

}  // namespace noodle
