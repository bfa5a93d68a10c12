// MachineTrigger: the drop target on the pasta machine. Each dough the child brings starts its own
// sequence; anything else that touches the machine only makes it say "hit is::" and play its sounds.
#pragma once
#include "interaction/DropTarget.h"
#include "steps/MakingScene.h"

namespace noodle {

class MachineTrigger : public DropTargetFor<MakingScene> {
protected:
    Routes routes() const override {
        return {{"dough1", &MakingScene::Dough1Working}, {"dough2", &MakingScene::Dough2Working}};
    }
};

}  // namespace noodle
