// Web addresses of the pages the menu links to. Values that go into an address (the application
// identifier, the developer name with its spaces) are percent-encoded, so a setting can never change
// which page opens.
#pragma once
#include <string>

namespace noodle {

// Every byte outside the unreserved set A-Z a-z 0-9 - . _ ~ becomes %XX (upper-case hex).
std::string percentEncode(const std::string& value);

// host + path + "?id=" + the encoded id, e.g. https://play.google.com/store/apps/details?id=com.x.y
std::string storeUrl(const std::string& host, const std::string& path, const std::string& id);

}  // namespace noodle
