// FryScene: the controller of the boiling step. A bowl of raw pasta (the shape chosen on the
// selection screen), a water jug, a salt shaker and a spoon arrive beside a saucepan on a stove. The
// child brings them to the pan in a fixed order: the water (the pan fills), the bowl (the pasta slides
// in), the salt; then taps the stove button to light the fire, and last stirs with the spoon while the
// pieces tip over and come back cooked. Only one item is draggable at a time: each item's sequence
// ends by readying the next one. The pan's FryPanTriger starts those sequences.
//
// A tap over the sink is a toy that works in every state: each tap on it turns the water on or off.
//
// BowlItems 1..: the raw pasta pieces in the bowl (0 is not used); SousPanPos i: where piece i lands in
// the pan; SousPanItems 1: the water in the pan. PastaUnbaked, Pastabaked: per pasta shape 1..6.
#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"
#include "platform/sequence/Sequence.h"
#include "steps/StepController.h"

namespace noodle {

class FryScene : public StepController {
public:
    static nk::RunStatic<nk::Ref<FryScene>> instance;
    std::vector<nk::Ref<nk::Object>> BowlItems;
    std::vector<nk::Ref<nk::Object>> SousPanItems;
    std::vector<nk::Ref<nk::Object>> SousPanPos;
    std::vector<nk::Sprite> PastaUnbaked;
    std::vector<nk::Sprite> Pastabaked;
    nk::Sprite tapon;
    nk::Sprite tapoff;
    nk::Sprite StoveOn;
    nk::Sprite StoveOff;
    nk::Sprite DefaultSpoon;
    nk::Ref<nk::Object> StoveBtn;
    nk::Ref<nk::Object> TapAnim;
    nk::Ref<nk::Object> SinkAnim;
    nk::Ref<nk::Object> FireAnim;
    nk::Ref<nk::Object> SausPan;
    nk::Ref<nk::Object> WaterObj;
    nk::Ref<nk::Object> BowlObj;
    nk::Ref<nk::Object> SaltObj;
    nk::Ref<nk::Object> SpoonObj;
    nk::Ref<nk::Object> ind1;

    void Awake() override;

    nk::Sequence ItemComeingEffect();
    nk::Sequence WaterWorking();
    nk::Sequence BowlWorking();
    nk::Sequence SaltWorking();
    nk::Sequence SpoonWorking();

    static void describe(nk::Describe<FryScene>& d);

private:
    void AssignSprites();
    void AddDgWater();
    void AddDgBowl();
    void AddDgSalt();
    void AddDgSpoon();
    void StoveActive();
    void onclickBtn();
    void OncompleteStove();
    void SinkHandling(int no);
};

}  // namespace noodle
