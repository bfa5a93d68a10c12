/*
 * Awake notes the material's name and present offset, Update overwrites that offset from the run
 * clock, and OnDisable writes the noted one back. Nothing is accumulated between frames, so a long
 * or skipped frame leaves no drift.
 */
#include "effects/bgScrollling.h"

#include <cmath>
#include <sstream>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/MaterialTable.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace noodle {

namespace {
// One list serves both describe and Awake, so the names declared as needed are the names looked
// up.
constexpr const char* kParticles[] = {"collision", "partical1"};
constexpr int kParticlesInFront = 50;
}  // namespace

void bgScrollling::describe(nk::Describe<bgScrollling>& d) {
    d.field("speed", &bgScrollling::speed);
    d.needs({kParticles[0], kParticles[1]});
}

void bgScrollling::Awake() {
    // Kept: while the object goes, its renderer is already out of reach.
    if (const auto* sprite = object().getComponent<nk::SpriteRenderer>()) material = sprite->material;
    savedOffset = world().materials().offset(material);
    for (const char* name : kParticles)
        if (nk::Object* o = world().findNeeded(name))
            if (auto* particles = o->getComponent<nk::ParticleSystem>()) {
                particles->sortingOrder = kParticlesInFront;
                particles->Play();
            }
}

void bgScrollling::Update() {
    // The product stays in double until the whole turns are gone, so a long run does not coarsen
    // the offset. floor also brings a negative speed into range: -0.25 turns gives 0.75.
    const double turns = world().time().time * double(speed);
    float x = float(turns - std::floor(turns));
    if (x >= 1) x = 0;  // a hair below a whole turn rounds up in float
    std::ostringstream line;
    line << "X1 :" << x;
    world().log(nk::LogLevel::Verbose, line.str());
    world().materials().setOffset(material, {x, 0});
}

void bgScrollling::OnDisable() { world().materials().setOffset(material, savedOffset); }

}  // namespace noodle
