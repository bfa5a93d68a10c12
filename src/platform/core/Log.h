// The diagnostic log: one line per entry, each with a level. Every line but a verbose one goes to the
// log file when there is one, to the trace and to a list that tests can read; without a log file,
// only lines at the console level or above reach standard error, so a child's terminal stays quiet
// during play.
#pragma once
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nk {

// Verbose: a line written every frame. Only the latest is kept, for tests: it never goes to the log
// file, standard error, the trace or the kept lines, where sixty a second would drown the rest. Debug: the game's own diagnostic
// lines. Info: how this machine runs the game (no sound device, the renderer chosen). Warning: something a grown-up may want to fix (a damaged store, a font or
// sprite that cannot be drawn). Error: the run cannot go on as asked.
enum class LogLevel { Verbose, Debug, Info, Warning, Error };

// "debug", "info", "warning" or "error"; empty for any other name.
std::optional<LogLevel> logLevelNamed(const std::string& name);

class Log {
public:
    ~Log();
    // Where lines are written; an empty path means standard error. Returns false if it can't open.
    bool open(const std::string& path);
    // The lowest level that reaches standard error when there is no log file.
    void setConsoleLevel(LogLevel level) { consoleLevel_ = level; }
    void write(const std::string& line, LogLevel level = LogLevel::Debug);
    // Keep every line in memory (headless tests read them back).
    void keepLines(bool keep) { keep_ = keep; }
    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& lastVerboseLine() const { return lastVerbose_; }
    void clearLines() { lines_.clear(); }
    // Called for every line (the trace listens here).
    void onLine(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

private:
    FILE* file_ = nullptr;
    LogLevel consoleLevel_ = LogLevel::Warning;
    bool keep_ = false;
    std::vector<std::string> lines_;
    std::string lastVerbose_;
    std::function<void(const std::string&)> listener_;
};

}  // namespace nk
