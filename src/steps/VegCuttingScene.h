// VegCuttingScene: the vegetable cutting step, a CuttingScene with the vegetable's board: four
// vegetables, a "btn2" on the choice, a "cut" for each slice, 15 coins. The choice stays in
// SelectedVegitable for the whole run (the sauce step reads it).
#pragma once
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/Describe.h"
#include "steps/CuttingScene.h"

namespace noodle {

class VegCuttingScene : public CuttingScene {
public:
    static constexpr int Vegetables = 4;  // the choices 1..4: carrot, cucumber, eggplant, pepper
    static nk::RunStatic<nk::Ref<VegCuttingScene>> instance;
    static nk::RunStatic<int> SelectedVegitable;  // 1 until the first choice; never stored

    VegCuttingScene();
    void Awake() override;

    static void describe(nk::Describe<VegCuttingScene>& d);
};

}  // namespace noodle
