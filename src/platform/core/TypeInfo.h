// TypeInfo: the method and field table of one component type. One `describe` function per type
// fills it (ComponentRegistry::add, message/ComponentRegistry.h); the scene loader reads fields through
// it and SendMessage calls methods through it.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace nk {

class Component;
class FieldContext;
class Object;

// What a copy of a template object made of each part of the template.
struct CopyMap {
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;

    Object* copyOf(const Object* original) const {
        auto it = objects.find(original);
        return it == objects.end() ? nullptr : it->second;
    }
    Component* copyOf(const Component* original) const {
        auto it = components.find(original);
        return it == components.end() ? nullptr : it->second;
    }
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, FieldContext&)> read;
    // Run once the whole component is read, whether the scene gave the field or not (null: none).
    std::function<void(Component&, FieldContext&)> check{};
    // Points a copied component's references into its own copy (null: the field holds no reference).
    std::function<void(Component&, const CopyMap&)> remapCopy{};
    // A choice field whose choice is made before its scene loads: the entry the scene will read (null:
    // not such a field). Its entries name objects or sprites.
    std::function<int()> chosen{};
    bool choosesObjects = false;
    // The field names an object that shows only once code has asked for its pictures (a card behind a
    // gate): its pictures, and its children's, are not made ahead with its scene.
    bool picturesAskedFor = false;
};

struct MethodInfo {
    std::string name;
    bool takesInt = false;
    // The argument is set when the caller passed an integer.
    std::function<void(Component&, int)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;  // null: not copyable
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::string> neededObjects;  // scene objects the type finds by name

    const FieldInfo* field(const std::string& n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const MethodInfo* method(const std::string& n) const {
        for (auto& m : methods)
            if (m.name == n) return &m;
        return nullptr;
    }
};

// Every registered component type, by name and by C++ type: the World gives a new component its
// type's table, and a component is made by its type's name.
class ComponentTypes {
public:
    static ComponentTypes& instance();
    void add(std::unique_ptr<TypeInfo> info);
    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index type) const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace nk
