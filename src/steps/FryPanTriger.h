// FryPanTriger: the drop target of the boiling step, on the saucepan's trigger volume. The water, the
// bowl, the salt and the spoon each start their own sequence (see DropTarget for what happens first).
#pragma once
#include "interaction/DropTarget.h"
#include "interaction/StepComplete.h"
#include "platform/message/Describe.h"
#include "steps/FryScene.h"

namespace noodle {

class FryPanTriger : public DropTargetFor<FryScene> {
public:
    void endscene() { StepComplete{}.endscene(*this); }
    void NextEffect() { StepComplete::NextEffect(world()); }
    void OnClickNext() { StepComplete::OnClickNext(world()); }

    static void describe(nk::Describe<FryPanTriger>& d) { StepComplete::describe(d); }

protected:
    Routes routes() const override {
        return {{"water", &FryScene::WaterWorking},
                {"bowl", &FryScene::BowlWorking},
                {"salt", &FryScene::SaltWorking},
                {"spoon", &FryScene::SpoonWorking}};
    }
};

}  // namespace noodle
