// AdTrace: the world's trace written to a file of the test's own and read back, so a test can ask
// which ad events happened, in which order and with which fields.
#pragma once
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"

namespace testing_support {

class AdTrace {
public:
    AdTrace(nk::World& world, std::string path) : path_(std::move(path)) { world.trace().open(path_); }

    // The events of this name (every event for ""; and of this ad format, when given), in the order
    // they happened.
    std::vector<nlohmann::json> events(const std::string& name, const std::string& format = "") const {
        std::vector<nlohmann::json> found;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) {
            auto e = nlohmann::json::parse(line);
            if ((name.empty() || e["event"] == name) && (format.empty() || e.value("format", "") == format)) found.push_back(e);
        }
        return found;
    }
    int count(const std::string& name, const std::string& format = "") const { return int(events(name, format).size()); }

private:
    std::string path_;
};

}  // namespace testing_support
