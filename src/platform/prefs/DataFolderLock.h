// DataFolderLock: one game per data folder. Two games saving into one folder would each clear the
// other's half-written store at start and overwrite each other's coins, so a run holds an exclusive
// lock on the data folder itself for as long as it lives.
//
// The lock is the kernel's (flock on the folder, opened without following a symlink), not a file's
// existence: it goes with the process, so a game killed in any way never leaves a lock that blocks the
// next start; no file can be deleted or replaced to undo it; and taking it needs no write access, so a
// read-only folder is locked too (the game then plays without keeping its progress).
#pragma once
#include <memory>
#include <string>

namespace nk {

class DataFolderLock {
public:
    // Makes the folder when it is missing and takes its lock. Null when either fails; `problem` then
    // says what and how to fix it, in a sentence for the person who started the game.
    static std::unique_ptr<DataFolderLock> take(const std::string& folder, std::string& problem);
    // Without the lock, for a look at the store: false when the folder is no folder (or a symbolic
    // link to one); a missing folder is fine.
    static bool lookable(const std::string& folder, std::string& problem);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when the game may not write into the folder; `why` says what stops it.
    bool writable(std::string& why) const;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace nk
