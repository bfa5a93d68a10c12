// The Motion calls and the kinds of motion they make.
#include <cmath>
#include <numbers>

#include "platform/motion/MotionRunning.h"
#include "platform/render/ImageFill.h"
#include "platform/render/SpriteRenderer.h"

namespace nk {

namespace {

// Accepts null because a weak reference to an object that has gone gives null; an object being
// destroyed counts as gone too.
bool usable(const Object* o) { return o && !o->destroyed(); }

Vec3 placeOf(const Object& o, bool local) { return local ? o.localPosition() : o.position(); }

// Must use the same space as placeOf(), or a motion would start from one kind of coordinates and
// write the other.
void place(Object& o, bool local, Vec3 p) { local ? o.setLocalPosition(p) : o.setPosition(p); }

// A straight move with, when it jumps, one parabola per hop on top: y gains
// jumpPower * 4 f (1 - f), f the share of the current hop.
class PathMotion final : public MotionEngine::Running {
public:
    PathMotion(Object& o, Vec3 end, bool local, float seconds, float delay, Ease ease, float jumpPower, int hops)
        : Running(o, seconds, delay), end_(end), local_(local), ease_(ease), jumpPower_(jumpPower), hops_(hops) {}

    bool alive() const override { return usable(owner.get()); }
    // Runs when the delay is over, so anything that moved the object during the delay is part of
    // the start.
    void begin() override { start_ = placeOf(*owner, local_); }
    void show(float share) override {
        // The ease shapes only this straight part. The hops below use the raw share, so each takes
        // an equal slice of the time whatever the ease.
        Vec3 p = lerp(start_, end_, evaluateEase(ease_, share));
        if (hops_ > 0) {
            // With jumpPower 2 and two hops, share 0.25 gives hop 0.5 and f 0.5, the top of the
            // first hop: 2 * 4 * 0.5 * 0.5 = 2 added to y. At share 0.5, f is back to 0 and so is
            // the gain.
            const float hop = share * float(hops_);
            const float f = hop - std::floor(hop);
            p.y += jumpPower_ * 4 * f * (1 - f);
        }
        place(*owner, local_, p);
    }
    // Writes the stored end itself, so neither rounding in the lerp nor a rest of a hop is left
    // over.
    void finish() override { place(*owner, local_, end_); }

private:
    Vec3 start_, end_;
    bool local_;
    Ease ease_;
    float jumpPower_;
    int hops_;
};

// Local Euler angles swing about the start: `vibrato` swings (half waves) whose size falls off
// linearly to nothing at the end; the backward ones are scaled by the elasticity.
class PunchMotion final : public MotionEngine::Running {
public:
    PunchMotion(Object& o, Vec3 punch, PunchDef def) : Running(o, def.duration, def.delay), punch_(punch), def_(def) {}

    bool alive() const override { return usable(owner.get()); }
    void begin() override { start_ = owner->localEulerAngles(); }
    void show(float share) override {
        // With vibrato 10 and elasticity 0.5, share 0.05 gives wave 1 and reach 0.95; share 0.15
        // gives wave -1 and reach -0.85 * 0.5 = -0.425.
        const float wave = std::sin(std::numbers::pi_v<float> * float(def_.vibrato) * share);
        const float reach = (1 - share) * wave * (wave < 0 ? def_.elasticity : 1.0f);
        // Offsets the stored start, not the current angles, so the swings do not add up from frame
        // to frame.
        owner->setLocalEulerAngles(start_ + punch_ * reach);
    }
    void finish() override { owner->setLocalEulerAngles(start_); }

private:
    Vec3 start_, punch_;
    PunchDef def_;
};

// One number of a component, eased from where it is to `end`.
template <class C>
class ValueMotion final : public MotionEngine::Running {
public:
    using Field = float& (*)(C&);
    // The component's object becomes the owner, which is how Kill and Count find this motion by
    // object.
    ValueMotion(C& component, Field field, float end, MotionDef def)
        : Running(component.object(), def.duration, def.delay), target_(&component), field_(field), end_(end), ease_(def.ease) {}

    // Asks the component rather than the owner, since a component can be destroyed while its
    // object lives on.
    bool alive() const override { return target_ && !target_->destroyed(); }
    void begin() override { start_ = field_(*target_); }
    void show(float share) override { field_(*target_) = lerp(start_, end_, evaluateEase(ease_, share)); }
    void finish() override { field_(*target_) = end_; }

private:
    Ref<C> target_;
    Field field_;
    float start_ = 0, end_;
    Ease ease_;
};

// The reference serves begin() for reading and show() and finish() for writing.
float& alphaOf(SpriteRenderer& r) { return r.color.a; }
float& fillAmountOf(ImageFill& f) { return f.fillAmount; }

// Hands the raw pointer to the engine of the object's own world, which owns it from here on.
void add(Object& o, MotionEngine::Running* running) { o.world().motion().add(running); }

void jump(Object* o, Vec3 end, bool local, const JumpDef& def) {
    if (o) add(*o, new PathMotion(*o, end, local, def.duration, def.delay, def.ease, def.jumpPower, def.numJumps));
}

// Shares PathMotion with the jumps; zero hops makes show() skip the parabola.
void move(Object* o, Vec3 end, bool local, const MotionDef& def) {
    if (o) add(*o, new PathMotion(*o, end, local, def.duration, def.delay, def.ease, 0, 0));
}

}  // namespace

namespace Motion {

void Jump(Object* object, Vec3 worldEnd, JumpDef def) { jump(object, worldEnd, false, def); }
void LocalJump(Object* object, Vec3 localEnd, JumpDef def) { jump(object, localEnd, true, def); }
void Move(Object* object, Vec3 worldEnd, MotionDef def) { move(object, worldEnd, false, def); }
void LocalMove(Object* object, Vec3 localEnd, MotionDef def) { move(object, localEnd, true, def); }

void PunchRotation(Object* object, Vec3 punchDegrees, PunchDef def) {
    if (object) add(*object, new PunchMotion(*object, punchDegrees, def));
}

void Fade(SpriteRenderer* renderer, float alpha, MotionDef def) {
    if (renderer) add(renderer->object(), new ValueMotion<SpriteRenderer>(*renderer, alphaOf, alpha, def));
}

void Fill(ImageFill* fill, float amount, MotionDef def) {
    if (fill) add(fill->object(), new ValueMotion<ImageFill>(*fill, fillAmountOf, amount, def));
}

// Drops the motions without calling finish(), so each value stays as last shown.
void Kill(Object* object) {
    if (object) object->world().motion().kill(object);
}

// Motions still waiting out their delay are counted as well.
int Count(const Object* object) { return object ? object->world().motion().count(object) : 0; }

}  // namespace Motion

}  // namespace nk
