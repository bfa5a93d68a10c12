// Named-argument tweens of an object's transform: move, scale and rotate, to a target or from one.
//
//     Tween::MoveTo(next, {.x = 5.64f, .y = -1.62f, .time = 1, .ease = Ease::easeOutBounce,
//                          .onComplete = "NextEffect", .onCompleteTarget = controllerObject});
//     Tween::ScaleTo(banner, {.x = 1, .y = 1, .time = 1, .delay = 1.5f, .ease = Ease::easeOutBounce});
//
// Only the axes given are animated; the others keep their value. A tween with a speed lasts the
// distance divided by the speed (degrees for a rotation, scale units for a scale). The completion
// method is called by name on its target at the end of every pass (one direction of a ping-pong).
// A new tween of the same kind on an object replaces the one running there. Tweens hold their object
// weakly and stop quietly when it is gone.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/tween/Ease.h"

namespace nk {

class Object;
class World;

enum class LoopType { none, loop, pingPong };

template <>
struct EnumNames<LoopType> {
    static constexpr const char* names[] = {"none", "loop", "pingPong"};
};

enum class TweenKind { Move, Scale, Rotate };

struct TweenDef {
    std::optional<float> x, y, z;  // target (or, for a From tween, start) per axis
    float time = 1.0f;
    std::optional<float> speed;    // replaces time when set
    float delay = 0;
    Ease ease = Ease::easeOutExpo;
    LoopType loop = LoopType::none;
    bool local = false;            // move and rotate: world space unless set; scale is always local
    std::string onComplete;        // "" for none
    Ref<Object> onCompleteTarget;  // who receives onComplete; empty: the tweened object
    bool ignoreTimeScale = false;
};

namespace Tween {
void MoveTo(Object* object, TweenDef def);
void MoveFrom(Object* object, TweenDef def);
void ScaleTo(Object* object, TweenDef def);
void ScaleFrom(Object* object, TweenDef def);
void RotateTo(Object* object, TweenDef def);
void RotateFrom(Object* object, TweenDef def);
void Pause(Object* object);   // every tween of the object
void Resume(Object* object);
void Stop(Object* object);
int Count(const Object* object);  // running or paused tweens of the object
}  // namespace Tween

class TweenEngine {
public:
    explicit TweenEngine(World& world) : world_(world) {}
    ~TweenEngine();
    // Frame step 8: advances every tween, then runs the completions of the passes that ended.
    void step();

    void add(Object* object, TweenKind kind, bool from, TweenDef def);
    void pause(const Object* object, bool paused);
    void stop(const Object* object);
    int count(const Object* object) const;

private:
    struct Running;
    World& world_;
    std::vector<Running*> running_;
};

}  // namespace nk
