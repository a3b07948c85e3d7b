/*
 * Carries out reads, writes, renames and removals of whole files with POSIX calls, and turns a
 * failed call into a `std::system_error` that holds its `errno`. Each descriptor belongs to an
 * `OpenFile`, so it is closed on a throw as well. `Write` empties its target at once, so a caller
 * that must keep the old content writes under another name and then renames.
 */
#include "platform/storage/Disk.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brisel::platform {
namespace {

/// The files hold a few bytes. Of one that has been damaged into something huge, only this much is read.
constexpr off_t LONGEST_READ = off_t{1} << 20;

// Reads `errno`, so it has to come straight after the call it judges, before another call can
// overwrite the cause.
void Check(bool succeeded) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category());
    }
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) {
            close(_descriptor);
        }
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

/// Makes a change of name last through a power cut. Not every file system can, which is no failure.
void SyncFolderOf(const std::string& path) {
    const OpenFile folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) {
        fsync(folder.Descriptor());
    }
}

} // namespace

std::optional<std::string> Disk::Read(const std::string& path) {
    // `O_NONBLOCK` keeps the open from waiting on a pipe without a writer; the check for a regular
    // file then turns it away.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen() && errno == ENOENT) {
        return std::nullopt;
    }
    struct stat status {};
    // `fstat` is skipped when the open failed, so `errno` still tells why.
    Check(file.IsOpen() && fstat(file.Descriptor(), &status) == 0);
    if (!S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::string content(std::min(status.st_size, LONGEST_READ), '\0');
    const ssize_t length = read(file.Descriptor(), content.data(), content.size());
    Check(length >= 0);
    // A file that shrank since `fstat` yields fewer bytes than were made ready, and the rest is
    // cut off.
    content.resize(length);
    return content;
}

void Disk::Write(const std::string& path, std::string_view content) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    Check(file.IsOpen());
    // One call may take only part: of 10 bytes it may write 4, and the next round offers the other
    // 6. An interrupted call returns -1, which counts as 0 bytes, so the same bytes are offered
    // again.
    while (!content.empty()) {
        const ssize_t written = write(file.Descriptor(), content.data(), content.size());
        Check(written >= 0 || errno == EINTR);
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    Check(fsync(file.Descriptor()) == 0);
}

void Disk::Rename(const std::string& from, const std::string& to) {
    Check(rename(from.c_str(), to.c_str()) == 0);
    SyncFolderOf(to);
}

void Disk::Remove(const std::string& path) {
    // A file that is already gone counts as removed.
    Check(unlink(path.c_str()) == 0 || errno == ENOENT);
    SyncFolderOf(path);
}

} // namespace brisel::platform
