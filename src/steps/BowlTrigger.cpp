/*
 * Answers an item entering the bowl with sounds, then starts the mixing sequence that its tag
 * selects. A tag that matches none, such as a balloon's, gets the sounds but starts nothing.
 */
#include "steps/BowlTrigger.h"

#include <string>

#include "interaction/SceneObjects.h"
#include "interaction/dg.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "steps/MixingScene.h"

namespace noodle {

void BowlTrigger::OnTriggerEnter(nk::BoxCollider* other) {
    nk::Object& item = other->object();
    const std::string tag = item.tag();
    world().log("hit is::" + tag);
    playPickUpSound(world());
    playVoiceCheer(world());

    // The balloons of the mini game keep theirs.
    if (tag != "baloon") {
        // Not every item need carry a dg, but the collider goes in either case: without it the
        // item cannot enter the bowl again and start its sequence twice.
        if (auto* handle = item.getComponent<dg>()) world().destroy(handle);
        world().destroy(other);
    }

    MixingScene* scene = MixingScene::instance.get();
    if (tag == "milk") StartSequence(scene->MilkWorking());
    else if (tag == "flour") StartSequence(scene->FlourWorking());
    else if (tag == "water") StartSequence(scene->WaterWorking());
    else if (tag == "egg") StartSequence(scene->EggAnim());
    else if (tag == "salt") StartSequence(scene->SaltWorking());
    else if (tag == "mixer") StartSequence(scene->MixerWorking());
}

}  // namespace noodle
