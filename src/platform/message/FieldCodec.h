// FieldCodec<T>: how a scene file's JSON value becomes a field of type T. Each reader checks the
// value's type and fails through the context, which names the file, object and field.
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/message/FieldContext.h"

namespace nk {

// Names of an enumeration's values, for scene files: specialise with a `names` array in value order.
template <class E>
struct EnumNames;

// Words the kind of a JSON value for the "got ..." part of the readers' error messages.
std::string jsonTypeName(const nlohmann::json& j);

// A number of the file as the field's type holds it: a whole number inside int, a number inside
// float's range (finite). Anything else fails naming the value, rather than wrapping or becoming
// infinity.
int readWholeNumber(const nlohmann::json& j, FieldContext& ctx);
float readFloatNumber(const nlohmann::json& j, FieldContext& ctx);

// Left undefined on purpose of the language rule: a field whose type has no specialisation fails
// to compile. The second parameter is the slot where a specialisation puts an enable_if condition,
// as those for component references and enumerations do.
template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<int> {
    static void read(const nlohmann::json& j, FieldContext& ctx, int& out) {
        out = readWholeNumber(j, ctx);
    }
};

template <>
struct FieldCodec<float> {
    static void read(const nlohmann::json& j, FieldContext& ctx, float& out) {
        out = readFloatNumber(j, ctx);
    }
};

template <>
struct FieldCodec<bool> {
    static void read(const nlohmann::json& j, FieldContext& ctx, bool& out) {
        if (!j.is_boolean()) ctx.fail("expected true or false, got " + jsonTypeName(j));
        out = j.get<bool>();
    }
};

template <>
struct FieldCodec<std::string> {
    static void read(const nlohmann::json& j, FieldContext& ctx, std::string& out) {
        if (!j.is_string()) ctx.fail("expected a text, got " + jsonTypeName(j));
        out = j.get<std::string>();
    }
};

template <>
struct FieldCodec<Vec2> {
    static void read(const nlohmann::json& j, FieldContext& ctx, Vec2& out);
};

template <>
struct FieldCodec<Vec3> {
    static void read(const nlohmann::json& j, FieldContext& ctx, Vec3& out);
};

// [r, g, b] or [r, g, b, a] from 0 to 1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void read(const nlohmann::json& j, FieldContext& ctx, Color& out);
};

// A scene object by name; null for none.
template <>
struct FieldCodec<Ref<Object>> {
    // Names are looked up while the field is read, so the named object must already be known to
    // the context at that point. A name that is not found is an error; only null gives an empty
    // reference.
    static void read(const nlohmann::json& j, FieldContext& ctx, Ref<Object>& out) {
        if (j.is_null()) { out = {}; return; }
        if (!j.is_string()) ctx.fail("expected an object name, got " + jsonTypeName(j));
        Object* o = ctx.findObject(j.get<std::string>());
        if (!o) ctx.fail("no object named '" + j.get<std::string>() + "' in this scene");
        out = o;
    }
};

// A component by the name of the object that carries it; null for none.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    // Reads the object first through the object codec, which has already failed on a wrong type or
    // an unknown name. An empty `object` here therefore means the scene gave null, and the field
    // is cleared. The component must be on that object by the time this field is read.
    static void read(const nlohmann::json& j, FieldContext& ctx, Ref<T>& out) {
        Ref<Object> object;
        FieldCodec<Ref<Object>>::read(j, ctx, object);
        if (!object) { out = {}; return; }
        T* c = object->getComponent<T>();
        if (!c) ctx.fail("object '" + object->name() + "' has no component of the kind this field needs");
        out = c;
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void read(const nlohmann::json& j, FieldContext& ctx, E& out) {
        const auto& names = EnumNames<E>::names;
        if (j.is_number_integer()) {
            const bool inRange = j.is_number_unsigned() ? j.get<uint64_t>() < std::size(names)
                                                        : j.get<int64_t>() >= 0 && uint64_t(j.get<int64_t>()) < std::size(names);
            if (!inRange)
                ctx.fail("value " + j.dump() + " is out of range (0 to " + std::to_string(std::size(names) - 1) + ")");
            out = E(j.get<int>());
            return;
        }
        if (!j.is_string()) ctx.fail("expected a name or a number, got " + jsonTypeName(j));
        for (size_t i = 0; i < std::size(names); ++i)
            if (j.get<std::string>() == names[i]) { out = E(i); return; }
        ctx.fail("unknown value '" + j.get<std::string>() + "'");
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    // The list replaces whatever the field held, including defaults set by the component; an empty
    // list empties it. Elements are created first and then read in place by the codec of T, so
    // nested lists work, and one bad element fails the whole field.
    static void read(const nlohmann::json& j, FieldContext& ctx, std::vector<T>& out) {
        if (!j.is_array()) ctx.fail("expected a list, got " + jsonTypeName(j));
        out.assign(j.size(), T{});
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::read(j[i], ctx, out[i]);
    }
};

}  // namespace nk
