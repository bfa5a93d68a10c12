/*
 * Turns JSON values into the numbers, vectors and colours of component fields. The number readers
 * check type and range before narrowing, and readNumbers passes each list entry through the float
 * one, so vectors and listed colours keep the same limits. All of it relies on ctx.fail never
 * returning: the code after a check takes the value as good.
 */
#include "platform/message/FieldCodec.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace nk {

std::string jsonTypeName(const nlohmann::json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "true/false";
    // Must come before is_number, which is true for whole numbers as well.
    if (j.is_number_integer()) return "a whole number";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a text";
    if (j.is_array()) return "a list";
    return "an object";
}

int readWholeNumber(const nlohmann::json& j, FieldContext& ctx) {
    // The parser keeps 3.0 as floating point, so it is refused here too.
    if (!j.is_number_integer()) ctx.fail("expected a whole number, got " + jsonTypeName(j));
    constexpr int64_t least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
    // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would turn
    // into -1 and pass.
    const bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= uint64_t(most)
                                             : j.get<int64_t>() >= least && j.get<int64_t>() <= most;
    if (!fits) ctx.fail("value " + j.dump() + " is outside the whole numbers this field holds (" +
                        std::to_string(least) + " to " + std::to_string(most) + ")");
    return j.get<int>();
}

float readFloatNumber(const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_number()) ctx.fail("expected a number, got " + jsonTypeName(j));
    const double v = j.get<double>();
    // Checked while still a double, since narrowing a value outside float's range is undefined.
    if (!std::isfinite(v) || std::abs(v) > double(std::numeric_limits<float>::max()))
        ctx.fail("value " + j.dump() + " is beyond the numbers this field holds (about -3.4e38 to 3.4e38)");
    return float(v);
}

namespace {
void readNumbers(const nlohmann::json& j, FieldContext& ctx, size_t min, size_t max, float* out) {
    // The upper bound also protects `out`, which must have room for `max` floats. Entries the list
    // leaves out keep what the caller put there.
    if (!j.is_array() || j.size() < min || j.size() > max)
        ctx.fail("expected a list of " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
                 " numbers, got " + jsonTypeName(j));
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.fail("entry " + std::to_string(i) + " is not a number");
        out[i] = readFloatNumber(j[i], ctx);
    }
}
}  // namespace

void FieldCodec<Vec2>::read(const nlohmann::json& j, FieldContext& ctx, Vec2& out) {
    float v[2]{};
    readNumbers(j, ctx, 2, 2, v);
    out = {v[0], v[1]};
}

void FieldCodec<Vec3>::read(const nlohmann::json& j, FieldContext& ctx, Vec3& out) {
    float v[3]{};
    // With two entries z stays 0.
    readNumbers(j, ctx, 2, 3, v);
    out = {v[0], v[1], v[2]};
}

void FieldCodec<Color>::read(const nlohmann::json& j, FieldContext& ctx, Color& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The length is tested first, so an empty text fails before s[0] is looked at.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
            s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            ctx.fail("expected a colour like \"#FFD23F\", got \"" + s + "\"");
        // For "#FFD23F", channel(3) reads "D2", 210, giving about 0.82.
        auto channel = [&](size_t at) { return float(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
        out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    // Alpha stays 1 when the list has three entries.
    float v[4]{1, 1, 1, 1};
    readNumbers(j, ctx, 3, 4, v);
    out = {v[0], v[1], v[2], v[3]};
}

}  // namespace nk
