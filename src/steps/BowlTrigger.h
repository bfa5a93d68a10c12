// BowlTrigger: the drop target of the mixing step, on the bowl's trigger volume. Each ingredient the
// child brings in starts its own mixing sequence (see DropTarget for what happens first).
#pragma once
#include "interaction/DropTarget.h"
#include "steps/MixingScene.h"

namespace noodle {

class BowlTrigger : public DropTargetFor<MixingScene> {
protected:
    // Anything that falls into the bowl stays there, save a balloon of the mini game.
    bool keepsUnrouted(const std::string& tag) const override { return tag == "baloon"; }

    Routes routes() const override {
        return {{"milk", &MixingScene::MilkWorking}, {"flour", &MixingScene::FlourWorking},
                {"water", &MixingScene::WaterWorking}, {"egg", &MixingScene::EggAnim},
                {"salt", &MixingScene::SaltWorking}, {"mixer", &MixingScene::MixerWorking}};
    }
};

}  // namespace noodle
