// MeatCutTriger: the drop target on the whole piece of meat. The knife (tag "meat") dragged into it is
// one stroke and keeps its handle, as on the vegetable board; here the board itself says "cut" for
// every held item that comes in. A knife let go elsewhere hops home through it untouched.
#pragma once
#include "interaction/DropTarget.h"
#include "interaction/SceneObjects.h"
#include "steps/MeatCuttingScene.h"

namespace noodle {

class MeatCutTriger : public DropTargetFor<MeatCuttingScene> {
protected:
    Routes routes() const override { return {{"meat", &MeatCuttingScene::OnKnifeCut, true}}; }
    void OnTaken(nk::Object& /*item*/) override { playSound(world(), "cut"); }
};

}  // namespace noodle
