// TopingScene: the controller of the serving step, the last of a dish. The finished pasta of the
// chosen shape stands in its bowl; the main grid slides in, then the salt shaker hops in beside the
// dish and can be dragged onto it (the bowl's ReadyBowlTriger starts a salting), as often as the
// child likes. A press on a main-grid button opens that kind's panel of choices in the second grid
// and runs the step-complete presentation, so "next" is offered from the first press on; every
// choice of a leaf, sticks or a bowl shows on the dish and adds 2 coins. "next" and home both lead
// back to the pasta selection, where the next dish begins.
//
// AllReadyPasta: by the pasta shape 1..6. TopingType 1..3: the leaf, sticks and bowl panels (0 is not
// used). LeafSprt, SticksSprt, BowlSprt: by the choice number 1..3 their panel's buttons pass.
#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/message/Describe.h"
#include "platform/render/Sprite.h"
#include "platform/sequence/Sequence.h"
#include "steps/StepController.h"

namespace noodle {

class TopingScene : public StepController {
public:
    static constexpr int Choices = 3;  // of each topping kind, and the kinds on the main grid
    static nk::RunStatic<nk::Ref<TopingScene>> instance;
    std::vector<nk::Sprite> AllReadyPasta;
    nk::Ref<nk::Object> SticksObj;
    nk::Ref<nk::Object> ReadyPastaObj;
    nk::Ref<nk::Object> BowlTypeObj;
    nk::Ref<nk::Object> MintLeafObj;
    nk::Ref<nk::Object> SaltObj;
    nk::Ref<nk::Object> MainGrid;
    nk::Ref<nk::Object> SubItemGrid;
    std::vector<nk::Ref<nk::Object>> TopingType;
    std::vector<nk::Sprite> LeafSprt;
    std::vector<nk::Sprite> SticksSprt;
    std::vector<nk::Sprite> BowlSprt;

    TopingScene()
        : StepController({.form = StepComplete::step, .nextY = -2.29f, .voice = true, .endParticles = true}) {}

    void Awake() override;

    void SelectedLeaf(int LeafNo);
    void SelectedStick(int StickNo);
    void SelectedBowl(int BowlNo);
    nk::Sequence SaltWorking();

    static void describe(nk::Describe<TopingScene>& d);

private:
    void MainGridBtnClicked(int ClickedBtnNo);
    void AssignSelectedSprites();
    nk::Sequence SaltComes();
    void AddDgSalt();

    // A choice's sound, coins and picture on the dish; a number no button passes changes nothing.
    void dress(nk::Object* part, const std::vector<nk::Sprite>& pictures, int number, const char* kind);
};

}  // namespace noodle
