// FryPanTriger: the drop target of the boiling step, on the saucepan's trigger volume. The water, the
// bowl, the salt and the spoon each start their own sequence (see DropTarget for what happens first).
#pragma once
#include "interaction/DropTarget.h"
#include "steps/FryScene.h"

namespace noodle {

class FryPanTriger : public DropTargetFor<FryScene> {
protected:
    Routes routes() const override {
        return {{"water", &FryScene::WaterWorking},
                {"bowl", &FryScene::BowlWorking},
                {"salt", &FryScene::SaltWorking},
                {"spoon", &FryScene::SpoonWorking}};
    }
};

}  // namespace noodle
