// MeatCuttingScene: the controller of the meat cutting step, the vegetable step's twin with its own
// numbers. A list of meats slides in; the child taps one (no sound), the piece drops onto the board
// and the knife gets its handle. Each time the knife is dragged into the meat (its MeatCutTriger,
// which plays the "cut") one slice comes off; the ninth stroke clears the board for 10 coins and ends
// the step. The choice stays in SelectedMeat for the whole run (the sauce step reads it).
//
// A stroke that arrives while the cut before it waits its 0.1 s is held back until that cut is done,
// so every stroke cuts the next slice and no stroke reaches past the eighth.
#pragma once
#include <vector>

#include "interaction/StepComplete.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"
#include "platform/sequence/Sequence.h"

namespace noodle {

class MeatCuttingScene : public nk::Component {
public:
    static constexpr int Meats = 3;  // the choices 1..3: sausage, ham, salami
    static nk::RunStatic<nk::Ref<MeatCuttingScene>> instance;
    std::vector<nk::Sprite> AllMeatSprt;
    std::vector<nk::Sprite> AllMeatSliceSprt;
    std::vector<nk::Ref<nk::Object>> AllMeatSlicePos;
    nk::Ref<nk::Object> MeatFull;
    std::vector<nk::Ref<nk::Object>> MeatSlice;
    nk::Ref<nk::Object> MeatMask;
    nk::Ref<nk::Object> Knife;
    nk::Ref<nk::Object> RefScrollView;
    static nk::RunStatic<int> SelectedMeat;  // 1 until the first choice; never stored

    void Awake() override;
    void OnClickMeat(int MeatNo);
    nk::Sequence OnKnifeCut();

    void endscene() { StepComplete{.form = StepComplete::step}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<MeatCuttingScene>& d);

private:
    void AddDgKnife();
    void next();
    void home();

    bool chosen_ = false;    // a card has been chosen in this visit
    bool cutting_ = false;   // a cut is in its wait
    bool finished_ = false;  // the finishing stroke has run
};

}  // namespace noodle
