// VegTriger: the drop target on the whole vegetable. The knife (tag "veg") dragged into it is one
// stroke; the knife keeps its handle and collider, so the child can draw it out and cut again. A knife
// let go elsewhere hops home untouched even when its way leads through the vegetable.
#pragma once
#include "interaction/DropTarget.h"
#include "steps/VegCuttingScene.h"

namespace noodle {

class VegTriger : public DropTargetFor<VegCuttingScene> {
protected:
    Routes routes() const override { return {{"veg", &VegCuttingScene::OnKnifeCut, true}}; }
};

}  // namespace noodle
