#include "steps/BowlTrigger.h"

#include <string>

#include "interaction/dg.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "steps/MixingScene.h"

namespace noodle {

namespace {

void playSound(nk::World& world, const std::string& name) {
    if (nk::Object* o = world.find(name))
        if (auto* source = o->getComponent<nk::AudioSource>()) source->Play();
}

}  // namespace

void BowlTrigger::OnTriggerEnter(nk::BoxCollider* other) {
    nk::Object& item = other->object();
    const std::string tag = item.tag();
    world().log("hit is::" + tag);
    playSound(world(), "random" + std::to_string(world().random().range(1, 15)));
    playSound(world(), "v" + std::to_string(world().random().range(1, 11)));

    // The balloons of the mini game keep theirs.
    if (tag != "baloon") {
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
