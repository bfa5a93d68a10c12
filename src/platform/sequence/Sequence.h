// Sequence: a timed sequence written as a C++20 coroutine. A component starts it with
// StartSequence(...); it then runs at once up to its first wait and is resumed by the World's
// scheduler when that wait is over:
//
//     Sequence MixingScene::MilkWorking() {
//         milk->setLocalPosition({1.52f, 0.48f, 0});
//         co_await Wait(1.0f);             // scaled game time
//         co_await WaitRealtime(0.3f);     // ignores the time scale
//         co_await NextFrame();
//         co_await OtherSequence();        // runs it on the same owner and waits for its end
//     }
//
// A sequence belongs to the component that started it and ends with it: destroying the owner
// destroys the coroutine frame, so the locals' destructors run and nothing dangles. Pass what the
// body needs as parameters rather than capturing it in a lambda.
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace nk {

class SequenceScheduler;
class Component;

// What a suspended sequence is waiting for.
struct WakeCondition {
    enum class Kind { None, GameTime, RealTime, Frame, Done } kind = Kind::None;
    double until = 0;                    // GameTime / RealTime: resume when the clock reaches it
    uint64_t suspendedFrame = 0;         // never resume in the frame that suspended
    std::shared_ptr<const bool> done;    // Done: resume once this flag is set
};

// Shared by a running sequence and whoever waits for it.
struct SequenceState {
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WakeCondition wake;
        SequenceScheduler* scheduler = nullptr;
        Component* owner = nullptr;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Awaiting another sequence starts it beside this one and waits for its end.
        auto await_transform(Sequence child);
        template <class A>
        A&& await_transform(A&& awaitable) { return std::forward<A>(awaitable); }
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return bool(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// What StartSequence returns: lets a caller ask whether the sequence is over, or co_await it.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<const bool> done) : done_(std::move(done)) {}
    bool finished() const { return !done_ || *done_; }

    bool await_ready() const noexcept { return finished(); }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<const bool> done_;
};

// Awaitables.
struct Wait {
    explicit Wait(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    explicit WaitRealtime(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace nk
