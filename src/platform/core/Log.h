// The diagnostic log: one line per entry, no levels. Lines go to the log file (or standard error),
// to the trace, and to a list that tests can read.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace nk {

class Log {
public:
    ~Log();
    // Where lines are written; an empty path means standard error. Returns false if it can't open.
    bool open(const std::string& path);
    void write(const std::string& line);
    // Keep every line in memory (headless tests read them back).
    void keepLines(bool keep) { keep_ = keep; }
    const std::vector<std::string>& lines() const { return lines_; }
    void clearLines() { lines_.clear(); }
    // Called for every line (the trace listens here).
    void onLine(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

private:
    FILE* file_ = nullptr;
    bool keep_ = false;
    std::vector<std::string> lines_;
    std::function<void(const std::string&)> listener_;
};

}  // namespace nk
