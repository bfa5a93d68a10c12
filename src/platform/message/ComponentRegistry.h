// ComponentRegistry: every component type that scene files may name or that by-name calls may reach,
// registered once at start-up under its name, its table filled from its `describe`. The tables are
// kept in ComponentTypes (core/TypeInfo.h), where the World finds them.
#pragma once
#include <memory>
#include <string>
#include <typeindex>

#include "platform/message/Describe.h"

namespace nk {

class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    template <class T>
    void add(const std::string& name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = typeid(T);
        info->create = [] { return std::make_unique<T>(); };
        if constexpr (std::is_copy_constructible_v<T>)
            info->clone = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
        if constexpr (requires(Describe<T>& d) { T::describe(d); }) {
            Describe<T> d(*info);
            T::describe(d);
        }
        ComponentTypes::instance().add(std::move(info));
    }

    const TypeInfo* find(const std::string& name) const { return ComponentTypes::instance().find(name); }
    const TypeInfo* find(std::type_index type) const { return ComponentTypes::instance().find(type); }
};

}  // namespace nk
