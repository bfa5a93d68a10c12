// The second tween family: jumps, straight moves, punch rotations, sprite fades and image fills,
// each with its own default ease (easeOutQuad unless a call says otherwise).
//
//     Motion::LocalJump(item, {3.414f, -0.452f, 0}, {.jumpPower = 2, .numJumps = 1, .duration = 1});
//     Motion::Move(coin, scoreBar->position(), {.duration = 1});
//     Motion::Fade(batterRenderer, 1, {.duration = 1});
//
// A jump is one parabola per hop on top of the straight move, and lands exactly on its end. A punch
// rotation swings about the start and settles back exactly. Tweens of this family do not replace each
// other; Kill stops all of an object's.
#pragma once
#include <vector>

#include "platform/core/Vec.h"
#include "platform/tween/Ease.h"

namespace nk {

class Object;
class World;
class SpriteRenderer;
class ImageFill;

struct MotionDef {
    float duration = 1.0f;
    Ease ease = Ease::easeOutQuad;
    float delay = 0;
};

struct JumpDef {
    float jumpPower = 1.0f;  // height of each hop
    int numJumps = 1;
    float duration = 1.0f;
    Ease ease = Ease::linear;  // of the straight part; the hops are always parabolas
    float delay = 0;
};

struct PunchDef {
    float duration = 1.0f;
    int vibrato = 10;         // swings over the duration
    float elasticity = 1.0f;  // 0: no swing past the start, 1: swings as far back as forward
    float delay = 0;
};

namespace Motion {
void Jump(Object* object, Vec3 worldEnd, JumpDef def);
void LocalJump(Object* object, Vec3 localEnd, JumpDef def);
void Move(Object* object, Vec3 worldEnd, MotionDef def);
void LocalMove(Object* object, Vec3 localEnd, MotionDef def);
void PunchRotation(Object* object, Vec3 punchDegrees, PunchDef def);
void Fade(SpriteRenderer* renderer, float alpha, MotionDef def);
void Fill(ImageFill* fill, float amount, MotionDef def);
void Kill(Object* object);
int Count(const Object* object);
}  // namespace Motion

class MotionEngine {
public:
    explicit MotionEngine(World& world) : world_(world) {}
    ~MotionEngine();
    // Frame step 8, after the named-argument tweens.
    void step();

    struct Running;
    void add(Running* running);
    void kill(const Object* object);
    int count(const Object* object) const;

private:
    World& world_;
    std::vector<Running*> running_;
};

}  // namespace nk
