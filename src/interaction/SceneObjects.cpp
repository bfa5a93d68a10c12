/*
 * Finds a scene object by name on each call and plays or shows it, doing nothing further when the
 * object or the component it needs is absent.
 */
#include "interaction/SceneObjects.h"

#include "interaction/HintHand.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"

namespace noodle {

namespace {
// Null stands both for a missing object and for one without a T, so callers need a single check.
template <class T>
T* componentOf(nk::World& world, const std::string& name) {
    nk::Object* o = world.findNeeded(name);
    return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

void playSound(nk::World& world, const std::string& name) {
    if (auto* source = componentOf<nk::AudioSource>(world, name)) source->Play();
}

void playParticles(nk::World& world, const std::string& name) {
    if (auto* particles = componentOf<nk::ParticleSystem>(world, name)) particles->Play();
}

void showSprite(nk::World& world, const std::string& name, bool shown) {
    if (nk::Object* o = world.findNeeded(name)) showHint(o, shown);  // a hand is placed as it shows
}

// The upper bound is left out: range(1, 15) draws 1 to 14, so "random15" is never asked for.
void playPickUpSound(nk::World& world) { playSound(world, "random" + std::to_string(world.random().range(1, 15))); }

void playVoiceCheer(nk::World& world) { playSound(world, "v" + std::to_string(world.random().range(1, 11))); }

}  // namespace noodle
