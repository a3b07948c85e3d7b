#pragma once

#include <string>

namespace brisel::platform {

/// Keeps every other copy of the game off a data directory for as long as it lives, so that two copies never load
/// the same saves and then overwrite each other's. It locks the directory itself, which creates and changes no file
/// in it, and the system lets go of the lock when the process ends in any way: a crash or a kill leaves nothing stale.
/// Programs that the game starts do not inherit it.
class DirectoryLock {
public:
    /// Locks an open file as `flock` does.
    using LockCall = int (*)(int descriptor, int operation);

    /// Throws a message that a player can act on when another copy holds the directory, and a `std::system_error`
    /// when the directory cannot be opened. A file system that gives no locks at all (some network ones) is used
    /// without, which is said on the standard error stream. `lock` is the system's, unless a test stands in for it.
    explicit DirectoryLock(const std::string& directory, LockCall lock = nullptr);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

    /// False when the file system could not give the lock.
    bool Held() const { return _descriptor >= 0; }

private:
    int _descriptor;
};

} // namespace brisel::platform
