/*
 * Passes texts from callers to one thread through the single slot waiting_, guarded by mutex_.
 * hand fills the slot and run empties it, and changed_ wakes both run and wait. The last write's
 * outcome stays in failure_ until another write ends or takeFailure collects it.
 */
#include "platform/prefs/StoreWriter.h"

#include <utility>

#include "platform/core/Threads.h"

namespace nk {

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void StoreWriter::hand(std::string text) {
    if (!kThreadsAvailable) {  // a page in the browser, whose files are in its memory: written at once
        std::string error;
        const bool written = write_(text, error);
        std::lock_guard lock(mutex_);
        if (written)
            failure_.reset();
        else
            failure_ = error;
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Replaces a text not yet picked up: with A being written, handing over B and then C
        // writes A and C.
        waiting_ = std::move(text);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void StoreWriter::wait() {
    std::unique_lock lock(mutex_);
    // run empties the slot before it writes, so writing_ must be checked too.
    changed_.wait(lock, [&] { return !waiting_ && !writing_; });
}

std::optional<std::string> StoreWriter::takeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

bool StoreWriter::failed() const {
    std::lock_guard lock(mutex_);
    return failure_.has_value();
}

void StoreWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping, and all is written
        const std::string text = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        // Unlocked so that hand and failed do not block during the write.
        lock.unlock();
        std::string error;
        const bool written = write_(text, error);
        lock.lock();
        writing_ = false;
        if (written)
            failure_.reset();
        else
            failure_ = error;
        changed_.notify_all();
    }
}

}  // namespace nk
