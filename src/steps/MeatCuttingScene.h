// MeatCuttingScene: the meat cutting step, a CuttingScene with the meat's board: three meats, a silent
// choice, 10 coins; its board (MeatCutTriger) says "cut" for each stroke. The choice stays in
// SelectedMeat for the whole run (the sauce step reads it).
#pragma once
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/Describe.h"
#include "steps/CuttingScene.h"

namespace noodle {

class MeatCuttingScene : public CuttingScene {
public:
    static constexpr int Meats = 3;  // the choices 1..3: sausage, ham, salami
    static nk::RunStatic<nk::Ref<MeatCuttingScene>> instance;
    static nk::RunStatic<int> SelectedMeat;  // 1 until the first choice; never stored

    MeatCuttingScene();
    void Awake() override;

    static void describe(nk::Describe<MeatCuttingScene>& d);
};

}  // namespace noodle
