#include "platform/core/Trace.h"

#include <cmath>

namespace nk {

Trace::~Trace() {
    if (file_ && file_ != stdout) std::fclose(file_);
}

bool Trace::open(const std::string& path) {
    // "-": standard output, where the page's console shows it in the browser.
    file_ = path == "-" ? stdout : std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void Trace::event(double t, const std::string& name, nlohmann::json fields) {
    if (!file_) return;
    fields["t"] = std::round(t * 1000.0) / 1000.0;
    fields["event"] = name;
    // A log line or a path need not be UTF-8 (a folder name in another encoding): its bad bytes are
    // written as U+FFFD rather than ending the game.
    const std::string line = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace nk
