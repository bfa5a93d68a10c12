// Ref<T>: a weak reference to an object or component. It reads empty once its target has been
// destroyed (at the end of the frame that marked it), so a static instance or a field pointing at a
// gone object is seen as gone, never dangling.
//
// An empty ref that is dereferenced, in every build, stops the game with a line that names the type
// it was meant to reach and the object it reached before that object went ("a Ref<nk::Camera> read
// after its target went: Camera on 'Main Camera'"), instead of a bare null dereference somewhere in
// the caller.
#pragma once
#include <memory>
#include <string>
#include <typeinfo>

namespace nk {

// Shared between a target and the refs to it; the target flips it off when it goes and, when a ref
// still holds it, leaves behind what it was.
struct Lifeline {
    bool alive = true;
    std::string gone;  // "Camera on 'Main Camera'", "object 'milk'"

    template <class Describe>
    static void end(const std::shared_ptr<Lifeline>& life, Describe describe) {
        if (life.use_count() > 1) life->gone = describe();  // only a ref can ever ask
        life->alive = false;
    }
};

// `life` is null for a ref that was never set.
[[noreturn]] void emptyRefDereferenced(const std::type_info& type, const Lifeline* life);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* target) : ptr_(target), life_(target ? target->lifeline() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(ptr_ ? ptr_->lifeline() : nullptr) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref{}; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* checked() const {
        T* target = get();
        if (!target) emptyRefDereferenced(typeid(T), life_.get());
        return target;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<Lifeline> life_;  // kept past the target, so a stale read can name it
};

}  // namespace nk
