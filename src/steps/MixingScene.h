// MixingScene: the controller of the mixing step, the first cooking step. The bowl drops in, six
// ingredients hop in beside it, and the player puts them into the bowl one at a time: milk, flour,
// water, egg, salt, and last the mixer, which stirs the batter into dough and ends the step. Exactly
// one item is draggable at a time: each `...Active` method attaches the drag handle to the next item
// at the very end of the previous item's sequence. The bowl's BowlTrigger starts those sequences.
//
// Items 1..6: milk, flour, water, egg holder (its first child is the egg), salt, mixer.
// BowlItems 1..6: milk, flour, water and egg layers, the batter being mixed, the finished dough.
// EggSprt 1..3: the cracked egg, the open egg, the mixer with dough on its whisks.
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

class MixingScene : public StepController {
public:
    static nk::RunStatic<nk::Ref<MixingScene>> instance;
    std::vector<nk::Ref<nk::Object>> Items;
    std::vector<nk::Ref<nk::Object>> BowlItems;
    nk::Ref<nk::Object> Bowl;
    std::vector<nk::Sprite> EggSprt;

    void Start() override;

    nk::Sequence ItemComeingEffect();
    nk::Sequence MilkWorking();
    nk::Sequence FlourWorking();
    nk::Sequence WaterWorking();
    nk::Sequence EggAnim();
    nk::Sequence SaltWorking();
    nk::Sequence MixerWorking();

    static void describe(nk::Describe<MixingScene>& d);

private:
    // One pour over the bowl: the milk, flour, water and salt all go this way.
    struct BowlPour {
        int item;            // entry of Items
        nk::Vec2 pourPlace;  // local position over the bowl
        int sortingOrder;
        float tilt;          // degrees about the depth axis
        int bowlLayer;       // entry of BowlItems that grows; 0: the bowl stays as it is
        float jumpHeight;    // of the hop back to its place beside the bowl
        void (MixingScene::*then)();
    };
    nk::Sequence PourWorking(BowlPour pour);

    void MilkActive();
    void FlourActive();
    void WaterActive();
    void EggActive();
    void SaltActive();
    void MixerActive();
    void hideHints();
    void SceneComplete();
};

}  // namespace noodle
