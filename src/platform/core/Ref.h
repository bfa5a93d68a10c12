// Ref<T>: a weak reference to an object or component. It reads empty once its target has been
// destroyed (at the end of the frame that marked it), so a static instance or a field pointing at a
// gone object is seen as gone, never dangling.
//
// In debug builds an empty ref that is dereferenced says which type it was meant to reach, instead of
// a bare null dereference somewhere in the caller.
#pragma once
#include <memory>
#include <typeinfo>

namespace nk {

[[noreturn]] void emptyRefDereferenced(const std::type_info& type);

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
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref{}; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* checked() const {
        T* target = get();
#ifndef NDEBUG
        if (!target) emptyRefDereferenced(typeid(T));
#endif
        return target;
    }

    T* ptr_ = nullptr;
    std::weak_ptr<Lifeline> life_;
};

}  // namespace nk
