/*
 * Ties an exclusive flock to the lifetime of one movable, uncopyable object. Acquire opens the
 * file, locks the descriptor without waiting and gives it to the object, whose whole state it then
 * is, with -1 meaning nothing held.
 */
#include "platform/device/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace platform {

std::optional<FolderLock> FolderLock::Acquire(const std::string& folder, std::string& error) {
    const std::string path = folder + "/" + FILE_NAME;
    // O_CLOEXEC closes the descriptor on exec; a program started from this one would otherwise
    // share the lock and could keep it held.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot make the lock file " + path + ": " + std::generic_category().message(errno);
        return std::nullopt;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Copied before close, which may change errno.
        const int reason = errno;
        ::close(fd);
        error = reason == EWOULDBLOCK ? "the data folder " + folder + " is in use by another running game"
                                      : "cannot lock " + path + ": " + std::generic_category().message(reason);
        return std::nullopt;
    }
    return FolderLock(fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is released first, since overwriting the descriptor would leak it.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    // Closing the only descriptor of the open file releases its lock.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace platform
