// The languages the user's environment asks for, in the order gettext reads them: LANGUAGE (a list
// with colons), else LC_ALL, else LC_MESSAGES, else LANG. Each entry gives its full code and then
// its language alone ("pt_BR.UTF-8" asks for "pt_BR", then "pt"); the C and POSIX locales ask for
// English.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace nk {

using EnvironmentReader = std::function<const char*(const char* name)>;

std::vector<std::string> languagesAskedFor(const EnvironmentReader& getenv);

}  // namespace nk
