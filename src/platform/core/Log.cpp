#include "platform/core/Log.h"

namespace nk {

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::open(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (path.empty()) return true;
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void Log::write(const std::string& line) {
    FILE* out = file_ ? file_ : stderr;
    std::fputs(line.c_str(), out);
    std::fputc('\n', out);
    std::fflush(out);
    if (keep_) lines_.push_back(line);
    if (listener_) listener_(line);
}

}  // namespace nk
