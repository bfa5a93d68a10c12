// ComponentRegistry: every component type that scene files may name or that by-name calls may reach,
// registered once at start-up under its name.
#pragma once
#include <map>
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
        byType_[info->type] = info.get();
        byName_[name] = std::move(info);
    }

    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index type) const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace nk
