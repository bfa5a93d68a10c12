// ReadyBowlTriger: the drop target on the served bowl. The salt shaker dragged onto the dish starts a
// salting. The shaker loses its drag handle for the salting but keeps its collider, its only grip, so
// it can be picked up and salt the dish again when the salting gives the handle back.
#pragma once
#include "interaction/DropTarget.h"
#include "interaction/dg.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "steps/TopingScene.h"

namespace noodle {

class ReadyBowlTriger : public DropTargetFor<TopingScene> {
protected:
    Routes routes() const override { return {{"salt", &TopingScene::SaltWorking, true}}; }
    void OnTaken(nk::Object& item) override {
        if (item.tag() != "salt") return;
        if (dg* handle = item.getComponent<dg>()) world().destroy(handle);  // the drag ends on the spot
    }
};

}  // namespace noodle
