#include "platform/desktop/DirectoryLock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace brisel::platform {

DirectoryLock::DirectoryLock(const std::string& directory)
    : _descriptor(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot use the data directory " + directory);
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(_descriptor);
        if (error == EWOULDBLOCK) {
            throw std::runtime_error("the game is already running with the data directory " + directory +
                                     ", and only one copy at a time can use it");
        }
        throw std::system_error(error, std::generic_category(), "cannot lock the data directory " + directory);
    }
}

DirectoryLock::~DirectoryLock() {
    close(_descriptor);
}

} // namespace brisel::platform
