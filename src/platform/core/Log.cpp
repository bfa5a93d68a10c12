/*
 * Sends each line to the log file or standard error, to the kept list and to a listener; a verbose
 * line stops at the latest-line slot, and only while lines are kept.
 */
#include "platform/core/Log.h"

namespace nk {

std::optional<LogLevel> logLevelNamed(const std::string& name) {
    if (name == "debug") return LogLevel::Debug;
    if (name == "info") return LogLevel::Info;
    if (name == "warning") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    return std::nullopt;
}

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::open(const std::string& path) {
    if (file_) std::fclose(file_);
    // If the open below fails, lines go to standard error by level instead of to a closed file.
    file_ = nullptr;
    if (path.empty()) return true;
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void Log::write(const std::string& line, LogLevel level) {
    if (level == LogLevel::Verbose) {
        if (keep_) lastVerbose_ = line;
        return;
    }
    FILE* out = file_ ? file_ : level >= consoleLevel_ ? stderr : nullptr;
    if (out) {
        std::fputs(line.c_str(), out);
        std::fputc('\n', out);
        std::fflush(out);
    }
    if (keep_) lines_.push_back(line);
    if (listener_) listener_(line);
}

}  // namespace nk
