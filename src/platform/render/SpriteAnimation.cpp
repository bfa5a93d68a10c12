#include "platform/render/SpriteAnimation.h"

namespace nk {

void SpriteAnimation::OnEnable() {}
void SpriteAnimation::Update() {}
void SpriteAnimation::OnDisable() {}
void SpriteAnimation::describe(Describe<SpriteAnimation>&) {}

}  // namespace nk
