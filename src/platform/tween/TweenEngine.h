// Named-argument tweens of an object's transform: move, scale and rotate, to a target or from one.
//
//     Tween::MoveTo(next, {.x = 5.64f, .y = -1.62f, .time = 1, .ease = Ease::easeOutBounce,
//                          .onComplete = "NextEffect", .onCompleteTarget = controllerObject});
//     Tween::ScaleTo(banner, {.x = 1, .y = 1, .time = 1, .delay = 1.5f, .ease = Ease::easeOutBounce});
//
// Only the axes given are animated; the others keep their value. A tween with a speed lasts the
// distance divided by the speed (degrees for a rotation, scale units for a scale). The completion
// method is called by name on its target at the end of every pass (one direction of a ping-pong).
// A new tween of the same kind on an object replaces the one running there (paused or not): at once,
// or, when the new one has a delay, as its delay ends, so the old one moves on meanwhile instead of
// freezing the object (a tap closed soon after it opened lets the sink fill up, then drains it). One
// of the same kind still waiting out its delay is dropped at once: the newest wins. Tweens hold their
// object weakly and stop quietly when it is gone or being destroyed.
//
// Timing is exact to the frame. A tween made in frame N (in Update, in a completion, anywhere) first
// advances in frame N+1's step; that is when, its delay over, it reads where the object is and starts
// from there. So a 1 s tween with no delay made in frame N shows exactly its target in frame N+60 at
// 1/60 s, and a delay of d seconds adds d * 60 frames. Every pass ends exactly on its end value (the
// target; the start for the way back of a ping-pong and for a punch). Completions run once every tween
// of the frame has advanced, so a completion may start new tweens on the same object.
#pragma once
#include <memory>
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

// Every member has an initialiser, so a designated initialiser may leave any out without a warning.
struct TweenDef {
    std::optional<float> x{}, y{}, z{};  // target (or, for a From tween, start) per axis
    float time = 1.0f;
    std::optional<float> speed{};        // replaces time when set
    float delay = 0;
    Ease ease = Ease::easeOutExpo;
    LoopType loop = LoopType::none;
    bool local = false;            // move and rotate: world space unless set; scale is always local
    std::string onComplete{};        // "" for none
    Ref<Object> onCompleteTarget{};  // who receives onComplete; empty: the tweened object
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
    explicit TweenEngine(World& world);
    ~TweenEngine();
    // Frame step 7: advances every tween, then runs the completions of the passes that ended.
    void step();

    void add(Object* object, TweenKind kind, bool from, TweenDef def);
    void pause(const Object* object, bool paused);
    void stop(const Object* object);
    int count(const Object* object) const;

private:
    struct Running;
    // A delayed tween began: the one of its kind it replaces stops here.
    void endRunningLike(const Running& begun);
    World& world_;
    std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace nk
