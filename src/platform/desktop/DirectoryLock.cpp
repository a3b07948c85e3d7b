/*
 * Holds an exclusive `flock` on an open directory for the object's lifetime. The descriptor stands
 * for the lock: it stays open while the lock is held, and is -1 when the file system gave none.
 */
#include "platform/desktop/DirectoryLock.h"

#include "platform/Diagnostics.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace brisel::platform {

DirectoryLock::DirectoryLock(const std::string& directory, LockCall lock)
    : _descriptor(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot use the data directory " + directory);
    }
    // `LOCK_NB` makes a taken lock fail at once instead of waiting for the other copy to end.
    if ((lock != nullptr ? lock : flock)(_descriptor, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    // Kept before `close`, which may change `errno`.
    const int error = errno;
    // Closed here because the destructor does not run when a constructor throws. The -1 also makes
    // `Held` false if the game goes on without a lock.
    close(std::exchange(_descriptor, -1));
    if (error == EWOULDBLOCK) {
        throw std::runtime_error("the game is already running with the data directory " + directory +
                                 ", and only one copy at a time can use it");
    }
    // Refusing to start would keep the player from the game on such a file system for good.
    Report("cannot lock the data directory " + directory + " (" + std::strerror(error) +
           "), so nothing keeps a second copy of the game from using it at the same time");
}

DirectoryLock::~DirectoryLock() {
    if (Held()) {
        close(_descriptor);
    }
}

} // namespace brisel::platform
