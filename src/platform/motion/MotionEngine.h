// The second tween family: jumps, straight moves, punch rotations, sprite fades and image fills,
// each with its own default ease (easeOutQuad unless a call says otherwise).
//
//     Motion::LocalJump(item, {3.414f, -0.452f, 0}, {.jumpPower = 2, .numJumps = 1, .duration = 1});
//     Motion::Move(coin, scoreBar->position(), {.duration = 1});
//     Motion::Fade(batterRenderer, 1, {.duration = 1});
//
// A jump is one parabola per hop on top of the straight move, and lands exactly on its end. A punch
// rotation swings about the start and settles back exactly. Tweens of this family do not replace each
// other (two on the same value: the later one made wins each frame); Kill stops all of an object's,
// fades and fills of its components included. They hold what they animate weakly and stop quietly
// when it is gone or being destroyed. They run on game time.
//
// Timing is the same as the named-argument tweens': a motion made in frame N first advances in frame
// N+1's step, reading its start then (after its delay), and a 1 s motion with no delay made in frame N
// shows exactly its end in frame N+60 at 1/60 s.
#pragma once
#include <memory>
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
    explicit MotionEngine(World& world);
    ~MotionEngine();
    // Frame step 7, after the named-argument tweens.
    void step();

    // One running motion; the kinds are made by the Motion calls above.
    struct Running;
    // Takes ownership.
    void add(Running* running);
    void kill(const Object* object);
    int count(const Object* object) const;

private:
    World& world_;
    std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace nk
