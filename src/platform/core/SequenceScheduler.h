// SequenceScheduler: the World's list of running sequences, resumed once a frame in the order they
// were started, each when its wait is over.
#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/sequence/Sequence.h"

namespace nk {

class Component;

class SequenceScheduler {
public:
    explicit SequenceScheduler(const Time& time) : time_(time) {}
    ~SequenceScheduler();

    // Runs the sequence at once up to its first wait, then keeps it until it ends or its owner goes.
    SequenceHandle start(Component* owner, Sequence sequence);
    // Resumes every sequence whose wait is over (frame step 8, after the tweens).
    void resume();
    // Ends every sequence of this owner (its frames are destroyed now).
    void stopAll(const Component* owner);
    size_t running() const;

    const Time& time() const { return time_; }

private:
    struct Entry {
        Sequence::Handle handle;
        const Component* owner;
        Ref<Component> ownerRef;
        std::shared_ptr<bool> done;
        bool killed = false;
    };
    bool ready(const WakeCondition& wake) const;
    // Resumes the entry at this index; destroys its frame when it has finished.
    void step(size_t index);
    void destroy(Entry& entry);
    void compact();

    const Time& time_;
    std::vector<Entry> entries_;
    int resuming_ = 0;
};

inline auto Sequence::promise_type::await_transform(Sequence child) {
    struct ChildAwaiter {
        SequenceHandle handle;
        bool await_ready() const noexcept { return handle.finished(); }
        void await_suspend(Handle h) const { handle.await_suspend(h); }
        void await_resume() const noexcept {}
    };
    return ChildAwaiter{scheduler->start(owner, std::move(child))};
}

}  // namespace nk
