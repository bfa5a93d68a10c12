#include "platform/core/SequenceScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace nk {

namespace {
// Counts a pass or a resume in progress, also when a sequence's error unwinds through it.
struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
};

// Clock values are sums of float steps; a wait of exactly 0.5 s must not slip a frame on rounding.
constexpr double kClockSlack = 1e-6;
}  // namespace

void Wait::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wake = {WakeCondition::Kind::GameTime, p.scheduler->time().time + seconds, p.scheduler->time().frameCount,
              nullptr};
}

void WaitRealtime::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wake = {WakeCondition::Kind::RealTime, p.scheduler->time().realtimeSinceStartup + seconds,
              p.scheduler->time().frameCount, nullptr};
}

void NextFrame::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wake = {WakeCondition::Kind::Frame, 0, p.scheduler->time().frameCount, nullptr};
}

void SequenceHandle::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wake = {WakeCondition::Kind::Done, 0, p.scheduler->time().frameCount, done_};
}

SequenceScheduler::~SequenceScheduler() {
    for (auto& e : entries_) destroy(e);
}

SequenceHandle SequenceScheduler::start(Component* owner, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) return {};
    h.promise().scheduler = this;
    h.promise().owner = owner;
    auto done = std::make_shared<bool>(false);
    entries_.push_back(Entry{h, owner, Ref<Component>(owner), done, false});
    step(entries_.size() - 1);
    return SequenceHandle(done);
}

bool SequenceScheduler::ready(const WakeCondition& wake) const {
    if (time_.frameCount <= wake.suspendedFrame) return false;
    switch (wake.kind) {
        case WakeCondition::Kind::GameTime:
            return time_.time + kClockSlack >= wake.until;
        case WakeCondition::Kind::RealTime:
            return time_.realtimeSinceStartup + kClockSlack >= wake.until;
        case WakeCondition::Kind::Done:
            return !wake.done || *wake.done;
        case WakeCondition::Kind::Frame:
        case WakeCondition::Kind::None:
            return true;
    }
    return true;
}

void SequenceScheduler::step(size_t index) {
    Sequence::Handle h = entries_[index].handle;
    {
        Depth resuming(resuming_);
        h.resume();  // may start further sequences: entries_ can grow here
    }
    Entry& entry = entries_[index];
    if (entry.killed || h.done()) {
        std::exception_ptr error = h.done() ? h.promise().error : nullptr;
        destroy(entry);
        if (error) std::rethrow_exception(error);
    }
    if (resuming_ == 0) compact();
}

void SequenceScheduler::resume() {
    {
        Depth pass(resuming_);                 // no compaction while this pass walks the list by index
        const size_t count = entries_.size();  // sequences started during this pass wait for the next
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];
            if (!e.handle || e.killed) continue;
            if (e.owner && !e.ownerRef) {  // owner gone without a stopAll: end quietly
                destroy(e);
                continue;
            }
            if (ready(e.handle.promise().wake)) step(i);
        }
    }
    compact();
}

void SequenceScheduler::stopAll(const Component* owner) {
    for (auto& e : entries_) {
        if (e.owner != owner || !e.handle) continue;
        if (resuming_ > 0)
            e.killed = true;  // a frame may be on the stack: destroy after it returns
        else
            destroy(e);
    }
    if (resuming_ == 0) compact();
}

void SequenceScheduler::destroy(Entry& entry) {
    if (!entry.handle) return;
    auto h = std::exchange(entry.handle, {});
    *entry.done = true;
    h.destroy();
}

void SequenceScheduler::compact() {
    for (auto& e : entries_)
        if (e.killed) destroy(e);
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

size_t SequenceScheduler::running() const {
    return size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.killed; }));
}

}  // namespace nk
