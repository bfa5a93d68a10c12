#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <array>

#include "platform/core/World.h"
#include "platform/tween/TweenClock.h"

namespace nk {

namespace {

float& axis(Vec3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

std::array<std::optional<float>, 3> givenAxes(const TweenDef& def) { return {def.x, def.y, def.z}; }

// Scale has no world form worth tweening: it is always the local scale.
Vec3 readValue(const Object& o, TweenKind kind, bool local) {
    switch (kind) {
        case TweenKind::Move: return local ? o.localPosition() : o.position();
        case TweenKind::Rotate: return local ? o.localEulerAngles() : o.eulerAngles();
        case TweenKind::Scale: return o.localScale();
    }
    return {};
}

void writeValue(Object& o, TweenKind kind, bool local, Vec3 v) {
    switch (kind) {
        case TweenKind::Move: local ? o.setLocalPosition(v) : o.setPosition(v); break;
        case TweenKind::Rotate: local ? o.setLocalEulerAngles(v) : o.setEulerAngles(v); break;
        case TweenKind::Scale: o.setLocalScale(v); break;
    }
}

struct Completion {
    Ref<Object> receiver;
    std::string method;
    bool toTweenedObject;  // then a receiver that is gone ends it quietly, as the tween itself does
};

}  // namespace

struct TweenEngine::Running {
    Running(Object* o, TweenKind k, bool isFrom, TweenDef d, uint64_t frame)
        : object(o), kind(k), from(isFrom), def(std::move(d)), clock(def.delay, frame) {}

    // The delay is over: the tween starts from where the object is now. Axes not given stay put.
    void begin(const Object& o) {
        start = target = readValue(o, kind, def.local);
        const auto given = givenAxes(def);
        for (int i = 0; i < 3; ++i) {
            if (!given[i]) continue;
            if (from) {
                axis(start, i) = *given[i];
                axis(target, i) = axis(returnTo, i);
            } else {
                axis(target, i) = *given[i];
            }
        }
        duration = def.speed && *def.speed > 0 ? distance(start, target) / *def.speed : def.time;
    }

    Vec3 valueAt(double passShare) const {
        const float progress = evaluateEase(def.ease, float(forward ? passShare : 1 - passShare));
        return start + (target - start) * progress;
    }

    // Written as is, not computed, so that a pass lands exactly (a punch returns to its start).
    Vec3 passEnd() const { return forward && def.ease != Ease::punch ? target : start; }

    Completion completion() const {
        const bool own = !def.onCompleteTarget;
        return {own ? object : def.onCompleteTarget, def.onComplete, own};
    }

    Ref<Object> object;
    TweenKind kind;
    bool from;
    TweenDef def;
    TweenClock clock;
    Vec3 returnTo;       // a From tween: where the object was when the tween was made
    Vec3 start, target;  // of a forward pass
    double duration = 0;
    double passTime = 0;
    bool forward = true;  // a ping-pong alternates
    bool paused = false;
    bool ended = false;
};

TweenEngine::TweenEngine(World& world) : world_(world) {}
TweenEngine::~TweenEngine() = default;

void TweenEngine::step() {
    const Time& time = world_.time();
    std::vector<Completion> completions;
    // Nothing below calls game code, so the list stays as it is until the completions.
    for (auto& r : running_) {
        if (r->ended) continue;  // replaced by a delayed tween that began earlier in this frame
        Object* o = r->object.get();
        if (!o || o->destroyed()) {
            r->ended = true;
            continue;
        }
        if (r->paused) continue;
        const bool starting = r->clock.waiting();
        const auto dt = r->clock.advance(time.frameCount, r->def.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
        if (!dt) continue;
        if (starting) {
            endRunningLike(*r);
            r->begin(*o);
        }
        r->passTime += *dt;
        if (!TweenClock::reached(r->passTime, r->duration)) {
            writeValue(*o, r->kind, r->def.local, r->valueAt(r->passTime / r->duration));
            continue;
        }
        // One pass or more ended (more only when a pass is shorter than a frame); the frame shows the
        // end of the last one, and the time past it carries into the next pass.
        Vec3 shown;
        do {
            shown = r->passEnd();
            if (!r->def.onComplete.empty()) completions.push_back(r->completion());
            r->passTime -= r->duration;
            if (r->def.loop == LoopType::none) {
                r->ended = true;
                break;
            }
            if (r->def.loop == LoopType::pingPong) r->forward = !r->forward;
        } while (r->duration > TweenClock::kSlack && TweenClock::reached(r->passTime, r->duration));
        r->passTime = std::max(0.0, r->passTime);
        writeValue(*o, r->kind, r->def.local, shown);
    }
    std::erase_if(running_, [](const std::unique_ptr<Running>& r) { return r->ended; });

    // A completion may start, stop or replace tweens: they all act on the list as it is now.
    for (const Completion& c : completions) {
        Object* receiver = c.receiver.get();
        if (c.toTweenedObject && (!receiver || receiver->destroyed())) continue;
        world_.sendMessage(receiver, c.method);
    }
}

void TweenEngine::add(Object* object, TweenKind kind, bool from, TweenDef def) {
    if (!object) return;
    // The newest wish wins: one still waiting to begin is dropped at once; one already moving goes on
    // until this one begins (at once unless it has a delay), so a delay never freezes the object.
    const bool delayed = def.delay > 0;
    std::erase_if(running_, [&](const std::unique_ptr<Running>& r) {
        return r->kind == kind && r->object.get() == object && (!delayed || r->clock.waiting());
    });
    auto r = std::make_unique<Running>(object, kind, from, std::move(def), world_.time().frameCount);
    if (from) {
        r->returnTo = readValue(*object, kind, r->def.local);
        Vec3 at = r->returnTo;
        const auto given = givenAxes(r->def);
        for (int i = 0; i < 3; ++i)
            if (given[i]) axis(at, i) = *given[i];
        writeValue(*object, kind, r->def.local, at);
    }
    running_.push_back(std::move(r));
}

void TweenEngine::endRunningLike(const Running& begun) {
    for (auto& r : running_)
        if (r.get() != &begun && r->kind == begun.kind && r->object == begun.object && !r->clock.waiting())
            r->ended = true;
}

void TweenEngine::pause(const Object* object, bool paused) {
    for (auto& r : running_)
        if (r->object.get() == object) r->paused = paused;
}

void TweenEngine::stop(const Object* object) {
    std::erase_if(running_, [&](const std::unique_ptr<Running>& r) { return r->object.get() == object; });
}

int TweenEngine::count(const Object* object) const {
    if (!object) return 0;
    return int(std::count_if(running_.begin(), running_.end(),
                             [&](const std::unique_ptr<Running>& r) { return r->object.get() == object; }));
}

namespace Tween {

namespace {
void add(Object* object, TweenKind kind, bool from, TweenDef def) {
    if (object) object->world().tweens().add(object, kind, from, std::move(def));
}
}  // namespace

void MoveTo(Object* object, TweenDef def) { add(object, TweenKind::Move, false, std::move(def)); }
void MoveFrom(Object* object, TweenDef def) { add(object, TweenKind::Move, true, std::move(def)); }
void ScaleTo(Object* object, TweenDef def) { add(object, TweenKind::Scale, false, std::move(def)); }
void ScaleFrom(Object* object, TweenDef def) { add(object, TweenKind::Scale, true, std::move(def)); }
void RotateTo(Object* object, TweenDef def) { add(object, TweenKind::Rotate, false, std::move(def)); }
void RotateFrom(Object* object, TweenDef def) { add(object, TweenKind::Rotate, true, std::move(def)); }

void Pause(Object* object) {
    if (object) object->world().tweens().pause(object, true);
}
void Resume(Object* object) {
    if (object) object->world().tweens().pause(object, false);
}
void Stop(Object* object) {
    if (object) object->world().tweens().stop(object);
}
int Count(const Object* object) { return object ? object->world().tweens().count(object) : 0; }

}  // namespace Tween

}  // namespace nk
