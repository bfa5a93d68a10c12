// CookingPanTriger: the drop target of the sauce step, on the pan's trigger volume. The oil, the two
// plates, the salt and the spoon each start their own sequence (see DropTarget for what happens first).
#pragma once
#include "interaction/DropTarget.h"
#include "steps/CookingScene.h"

namespace noodle {

class CookingPanTriger : public DropTargetFor<CookingScene> {
protected:
    Routes routes() const override {
        return {{"oil", &CookingScene::OilWorking},
                {"platveg", &CookingScene::Plat1Working},
                {"platmeat", &CookingScene::Plat2Working},
                {"salt", &CookingScene::SaltWorking},
                {"spoon", &CookingScene::SpoonWorking}};
    }
};

}  // namespace noodle
