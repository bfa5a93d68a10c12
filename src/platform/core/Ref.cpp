/*
 * Ends the program with one line on stderr when an empty Ref is dereferenced, telling a ref that
 * was never set from one whose target has gone.
 */
#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

namespace nk {

void emptyRefDereferenced(const std::type_info& type, const Lifeline* life) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A name that cannot be demangled is printed raw.
    const char* name = status == 0 && readable ? readable : type.name();
    if (!life)
        std::fprintf(stderr, "noodle-kitchen: an empty Ref<%s> was dereferenced (it was never set)\n", name);
    else
        std::fprintf(stderr, "noodle-kitchen: a Ref<%s> was dereferenced after its target went: %s\n", name,
                     life->gone.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace nk
