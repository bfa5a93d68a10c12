/*
 * Turns a folder path into an open, locked descriptor, or into a sentence saying why it cannot.
 * take creates the folder, lets lookable turn away links and non-folders with a clear reason, then
 * opens and locks it. The object owns that descriptor from then on: writable asks about it, and
 * the destructor closes it to give up the lock.
 */
#include "platform/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace nk {

namespace {

std::string unusable(const std::string& folder, const std::string& why) {
    return "the data folder '" + folder + "' cannot be used (" + why + "); give --data-dir a folder the game may write to";
}

}  // namespace

bool DataFolderLock::lookable(const std::string& folder, std::string& problem) {
    struct stat there;
    if (lstat(folder.c_str(), &there) != 0) {
        if (errno == ENOENT) return true;  // made when a game starts
        problem = unusable(folder, std::strerror(errno));
        return false;
    }
    if (S_ISLNK(there.st_mode))
        problem = unusable(folder, "it is a symbolic link, which the game does not follow");
    else if (!S_ISDIR(there.st_mode))
        problem = unusable(folder, std::strerror(ENOTDIR));
    // The result is read from problem, so a caller must pass it in empty; old text would make a
    // good folder fail.
    return problem.empty();
}

std::unique_ptr<DataFolderLock> DataFolderLock::take(const std::string& folder, std::string& problem) {
    problem.clear();
    std::error_code error;
    std::filesystem::create_directories(folder, error);  // one that is there already is no error
    if (!lookable(folder, problem)) return nullptr;
    // Close-on-exec: a browser opened for a link must not inherit the lock and outlive the game with it.
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // When the folder could not be made, open only reports it missing; the creation error says
        // why, such as permission denied.
        problem = unusable(folder, error && errno == ENOENT ? error.message() : std::strerror(errno));
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        const int cause = errno;
        close(fd);
        problem = cause == EWOULDBLOCK ? "the data folder '" + folder +
                                             "' is in use by another copy of the game; close that one first, "
                                             "or give this one another --data-dir"
                                       : unusable(folder, std::strerror(cause));
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

bool DataFolderLock::writable(std::string& why) const {
    // Asks for the effective user, on the open folder rather than its path.
    if (faccessat(fd_, ".", W_OK, AT_EACCESS) == 0) return true;
    why = std::strerror(errno);
    return false;
}

DataFolderLock::~DataFolderLock() { close(fd_); }

}  // namespace nk
