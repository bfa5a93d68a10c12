// The engine event trace (--trace FILE): one JSON object per line, each with the game time "t" and
// the event name, for tools and tests that follow a run from outside.
#pragma once
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace nk {

class Trace {
public:
    ~Trace();
    bool open(const std::string& path);
    bool enabled() const { return file_ != nullptr; }
    void event(double t, const std::string& name, nlohmann::json fields = nlohmann::json::object());

private:
    FILE* file_ = nullptr;
};

}  // namespace nk
