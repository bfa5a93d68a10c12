// Ref<T>: a weak reference to an object or component. It reads empty once its target has been
// destroyed (at the end of the frame that marked it), so a static instance or a field pointing at a
// gone object is seen as gone, never dangling.
#pragma once
#include <memory>

namespace nk {

// Shared between a target and the refs to it; the target flips it off when it goes.
struct Lifeline {
    bool alive = true;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* target) : ptr_(target), life_(target ? target->lifeline() : std::weak_ptr<Lifeline>{}) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(ptr_ ? ptr_->lifeline() : std::weak_ptr<Lifeline>{}) {}

    T* get() const {
        auto life = life_.lock();
        return life && life->alive ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref{}; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<Lifeline> life_;
};

}  // namespace nk
