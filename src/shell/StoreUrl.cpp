/*
 * Builds store page addresses, escaping the id so that characters such as & or # in it cannot act
 * as address syntax; host and path are joined as they stand.
 */
#include "shell/StoreUrl.h"

namespace noodle {

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char ch : value) {
        // Plain char may be signed: a byte from 0x80 up would then be negative and give a negative
        // index below.
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            // A space is 0x20, halves 2 and 0, so it becomes %20.
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string storeUrl(const std::string& host, const std::string& path, const std::string& id) {
    return host + path + "?id=" + percentEncode(id);
}

}  // namespace noodle
