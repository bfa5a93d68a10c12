// VegCuttingScene: the controller of the vegetable cutting step. A list of vegetables slides in; the
// child taps one, the whole vegetable drops onto the board with a bounce and the knife gets its
// handle. Each time the knife is dragged into the vegetable (its VegTriger) one slice comes off; the
// ninth stroke clears the board for 15 coins and ends the step. The choice stays in
// SelectedVegitable for the whole run (the sauce step reads it).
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

class VegCuttingScene : public nk::Component {
public:
    static constexpr int Vegetables = 4;  // the choices 1..4: carrot, cucumber, eggplant, pepper
    static nk::RunStatic<nk::Ref<VegCuttingScene>> instance;
    std::vector<nk::Sprite> AllVegSprt;
    std::vector<nk::Sprite> AllVegSliceSprt;
    std::vector<nk::Ref<nk::Object>> AllVegSlicePos;
    nk::Ref<nk::Object> VegFull;
    std::vector<nk::Ref<nk::Object>> VegSlice;
    nk::Ref<nk::Object> VegMask;
    nk::Ref<nk::Object> Knife;
    nk::Ref<nk::Object> RefScrollView;
    static nk::RunStatic<int> SelectedVegitable;  // 1 until the first choice; never stored

    void Awake() override;
    void OnClickVeg(int VegNo);
    nk::Sequence OnKnifeCut();

    void endscene() { StepComplete{.form = StepComplete::step}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<VegCuttingScene>& d);

private:
    void AddDgKnife();
    void next();
    void home();

    bool chosen_ = false;    // a card has been chosen in this visit
    bool cutting_ = false;   // a cut is in its wait
    bool finished_ = false;  // the finishing stroke has run
};

}  // namespace noodle
