// StoreWriter: writes the store's text to the disk on a thread of its own, so a frame that earns
// coins never waits for the disk (flushing a file takes milliseconds, on a busy or slow card far
// more). Only the newest text handed over is written; one handed over while a write runs waits for
// it. Stopping writes what is still waiting. Where there are no threads (the browser) a hand-over is
// written at once.
#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace nk {

class StoreWriter {
public:
    // Writes the text; false with `error` set when it could not.
    using Write = std::function<bool(const std::string& text, std::string& error)>;
    explicit StoreWriter(Write write) : write_(std::move(write)) {}
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    void hand(std::string text);
    // Returns once everything handed over has been written or has failed.
    void wait();
    // Why the last write failed, once; none when it did not.
    std::optional<std::string> takeFailure();
    bool failed() const;

private:
    void run();

    Write write_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<std::string> failure_;
    std::thread thread_;  // started by the first hand-over
};

}  // namespace nk
