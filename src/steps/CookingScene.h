// CookingScene: the controller of the sauce step. A plate of vegetable slices and a plate of meat
// slices (the vegetable and the meat cut in the two cutting steps), an oil bottle, a salt shaker and a
// spoon arrive beside a pan on a small cooker. The child brings them to the pan in a fixed order: the
// oil (the oil layer spreads), the vegetable plate and the meat plate (the slices slide in), the salt;
// then taps the stove button to light the fire, and last stirs with the spoon while the slices and
// the oil fade away and the sauce fades in. Only one item is draggable at a time: each item's
// sequence ends by readying the next one. The pan's CookingPanTriger starts those sequences.
//
// Plate1Items / Plate2Items 1..: the vegetable and meat slices on the plates (0 is not used); slice i
// of both plates lands on SousPanPos i. SousPanItems 1: the oil layer, 2: the sauce. VegSliceSprt and
// MeatSliceSprt: by the vegetable (1..4) and the meat (1..3) chosen in the cutting steps.
#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Vec.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"
#include "platform/sequence/Sequence.h"
#include "steps/StepController.h"

namespace noodle {

class CookingScene : public StepController {
public:
    // Where the meat lies beside the vegetable on each marker, so the slices just cut show side by side.
    static constexpr nk::Vec3 kMeatBeside{0.15f, -0.2f, 0};
    static nk::RunStatic<nk::Ref<CookingScene>> instance;
    std::vector<nk::Ref<nk::Object>> Plate1Items;
    std::vector<nk::Ref<nk::Object>> Plate2Items;
    std::vector<nk::Ref<nk::Object>> SousPanItems;
    std::vector<nk::Ref<nk::Object>> SousPanPos;
    std::vector<nk::Sprite> VegSliceSprt;
    std::vector<nk::Sprite> MeatSliceSprt;
    nk::Sprite StoveOn;
    nk::Sprite StoveOff;
    nk::Sprite DefaultSpoon;
    nk::Ref<nk::Object> StoveBtn;
    nk::Ref<nk::Object> FireAnim;
    nk::Ref<nk::Object> SausPan;
    nk::Ref<nk::Object> OilObj;
    nk::Ref<nk::Object> Plate1Obj;
    nk::Ref<nk::Object> Plate2Obj;
    nk::Ref<nk::Object> SaltObj;
    nk::Ref<nk::Object> SpoonObj;
    nk::Ref<nk::Object> ind1;

    CookingScene() : StepController({.form = StepComplete::step, .endParticles = true}) {}

    void Awake() override;

    nk::Sequence ItemComeingEffect();
    nk::Sequence OilWorking();
    nk::Sequence Plat1Working();
    nk::Sequence Plat2Working();
    nk::Sequence SaltWorking();
    nk::Sequence SpoonWorking();

    static void describe(nk::Describe<CookingScene>& d);

private:
    void AssignSprites();
    void AddDgOil();
    void AddDgPlat1();
    void AddDgPlat2();
    void AddDgSalt();
    void AddDgSpoon();
    void StoveActive();
    void onclickBtn();
    void OncompleteStove();


    // A plate tips over the pan, its slices slide onto the markers (`beside` them), it hops home: 2
    // coins, then `then`.
    nk::Sequence PlateWorking(nk::Object* plate, std::vector<nk::Ref<nk::Object>> slices, nk::Vec3 beside,
                              nk::Vec3 home, void (CookingScene::*then)());
};

}  // namespace noodle
