#pragma once

#include <string>

namespace brisel::platform {

/// Keeps every other copy of the game off a data directory for as long as it lives, so that two copies never load
/// the same saves and then overwrite each other's. It locks the directory itself, which creates and changes no file
/// in it, and the system lets go of the lock when the process ends in any way: a crash or a kill leaves nothing stale.
/// Programs that the game starts do not inherit it.
class DirectoryLock {
public:
    /// Throws a message that a player can act on when another copy holds the directory, and a `std::system_error`
    /// when it cannot be locked at all.
    explicit DirectoryLock(const std::string& directory);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

private:
    int _descriptor;
};

} // namespace brisel::platform
