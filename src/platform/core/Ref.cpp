/*
 * Prints the demangled type of an empty Ref to standard error, or the raw type name if demangling
 * fails, then flushes and aborts.
 */
#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

namespace nk {

void emptyRefDereferenced(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::fprintf(stderr, "noodle-kitchen: an empty Ref<%s> was dereferenced (its target is gone or was never set)\n",
                 status == 0 && readable ? readable : type.name());
    std::fflush(stderr);
    std::abort();
}

}  // namespace nk
