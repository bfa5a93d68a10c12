#include "platform/render/ParticleSystem.h"

namespace nk {

void ParticleSystem::Play() { playing_ = true; }
void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Awake() {}
void ParticleSystem::Update() {}
void ParticleSystem::describe(Describe<ParticleSystem>&) {}

}  // namespace nk
