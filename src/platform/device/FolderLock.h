#pragma once

#include <optional>
#include <string>

namespace platform {

// One running program's hold on a folder: an advisory lock (flock) on the file "game.lock" in it, kept while
// the object lives and released by the system when the process ends however it ends, so a crash leaves
// nothing to clear. Another holder, in this process or another, is refused while it is held.
class FolderLock {
public:
    // The hold on the folder, or nothing with the reason in `error` (held by another, or the lock file
    // cannot be made).
    static std::optional<FolderLock> Acquire(const std::string& folder, std::string& error);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    static constexpr const char* FILE_NAME = "game.lock";

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace platform
