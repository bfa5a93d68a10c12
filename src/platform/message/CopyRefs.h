// CopyRefs: a copy of a template object must not reach back into the template. When a template is
// copied, every reference field of the copied components that points at the template or at
// something inside it (its children, their components) is pointed at the matching part of the copy;
// references to anything outside the template stay as they are.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace nk {

// Field types that hold references; every other type is copied as it is.
template <class F, class = void>
struct CopyRefs {
    static constexpr bool holdsRefs = false;
};

template <>
struct CopyRefs<Ref<Object>> {
    static constexpr bool holdsRefs = true;
    static void remap(Ref<Object>& ref, const CopyMap& map) {
        if (Object* copy = map.copyOf(ref.get())) ref = copy;
    }
};

template <class T>
struct CopyRefs<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr bool holdsRefs = true;
    static void remap(Ref<T>& ref, const CopyMap& map) {
        if (Component* copy = map.copyOf(static_cast<const Component*>(ref.get()))) ref = static_cast<T*>(copy);
    }
};

template <class T>
struct CopyRefs<std::vector<T>, std::enable_if_t<CopyRefs<T>::holdsRefs>> {
    static constexpr bool holdsRefs = true;
    static void remap(std::vector<T>& refs, const CopyMap& map) {
        for (T& ref : refs) CopyRefs<T>::remap(ref, map);
    }
};

}  // namespace nk
