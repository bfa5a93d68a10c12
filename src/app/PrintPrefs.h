// --print-prefs: the preference store of a data folder as `key=value` lines, one per key.
//
// A key is printed as it is when it reads plainly. A key that could be misread (empty, or holding
// "=", a quote, a backslash, a control character or bytes that are not UTF-8) is printed in double
// quotes with C escapes (\n, \t, \", \\, \xNN), so every line names exactly one key. A text value
// (a language's code) is printed by the same rule, so it never reads as a number.
#pragma once
#include <map>
#include <string>

namespace noodle {

// Every key in order, numbers and texts together.
std::string prefsListing(const std::map<std::string, int>& values, const std::map<std::string, std::string>& texts = {});

// Prints the store of `dataDir` on standard output; returns the exit status.
int printPrefs(const std::string& dataDir);

}  // namespace noodle
