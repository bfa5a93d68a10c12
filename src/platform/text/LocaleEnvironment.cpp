#include "platform/text/LocaleEnvironment.h"

#include <algorithm>

#include "platform/text/Words.h"

namespace nk {

namespace {

void addEntry(std::string entry, std::vector<std::string>& out) {
    entry = entry.substr(0, entry.find_first_of(".@"));  // the codeset and modifier say nothing of words
    if (entry.empty()) return;
    if (entry == "C" || entry == "POSIX") entry = Words::kEnglish;
    auto add = [&out](const std::string& code) {
        if (std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
    };
    add(entry);
    if (const size_t underscore = entry.find('_'); underscore != std::string::npos) add(entry.substr(0, underscore));
}

}  // namespace

std::vector<std::string> languagesAskedFor(const EnvironmentReader& getenv) {
    std::vector<std::string> asked;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (!value || !*value) continue;
        std::string list = value;
        for (size_t start = 0; start <= list.size();) {
            const size_t colon = std::min(list.find(':', start), list.size());
            addEntry(list.substr(start, colon - start), asked);
            start = colon + 1;
        }
        // LANGUAGE may list several; any other variable names one locale and ends the search.
        if (!asked.empty()) break;
    }
    return asked;
}

}  // namespace nk
