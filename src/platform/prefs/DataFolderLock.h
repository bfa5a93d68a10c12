// DataFolderLock: one game per data folder. Two games saving into one folder would each clear the
// other's half-written store at start and overwrite each other's coins, so a run holds an exclusive
// lock on `game.lock` in its data folder for as long as it lives.
//
// The lock is the kernel's (flock), not the file's existence: it goes with the process, so a game
// killed in any way never leaves a lock that blocks the next start. The file itself stays.
#pragma once
#include <memory>
#include <string>

namespace nk {

class DataFolderLock {
public:
    // Makes the folder when it is missing and takes its lock. Null when either fails; `problem` then
    // says what and how to fix it, in a sentence for the person who started the game.
    static std::unique_ptr<DataFolderLock> take(const std::string& folder, std::string& problem);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace nk
