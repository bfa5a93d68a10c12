/*
 * Makes the folder if needed, opens a file in it and locks that file. The lock lasts as long as
 * the open descriptor, which the returned object holds and its destructor closes. A failed step
 * fills `problem` and returns null.
 */
#include "platform/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace nk {

std::unique_ptr<DataFolderLock> DataFolderLock::take(const std::string& folder, std::string& problem) {
    const std::string unusable = "the data folder '" + folder + "' cannot be used (";
    const std::string fix = "); give --data-dir a folder the game may write to";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Catches a path that exists but is no folder; the last test keeps an error from is_directory
    // itself.
    if (!error && !std::filesystem::is_directory(folder, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    if (error) {
        problem = unusable + error.message() + fix;
        return nullptr;
    }
    // Close-on-exec: a browser opened for a link must not inherit the lock and outlive the game with it.
    const int fd = open((folder + "/game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = unusable + std::strerror(errno) + fix;
        return nullptr;
    }
    // LOCK_NB fails at once instead of waiting for the other holder.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close() may change errno.
        const int cause = errno;
        close(fd);
        problem = cause == EWOULDBLOCK ? "the data folder '" + folder +
                                             "' is in use by another copy of the game; close that one first, "
                                             "or give this one another --data-dir"
                                       : unusable + std::strerror(cause) + fix;
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { close(fd_); }

}  // namespace nk
