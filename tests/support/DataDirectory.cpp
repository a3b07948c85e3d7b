/*
 * Creates a uniquely named folder for a test, reads and writes files in it by name, and deletes it
 * with its object.
 */
#include "support/DataDirectory.h"

#include "platform/storage/Directory.h"
#include "platform/storage/Disk.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace brisel {
namespace {

std::filesystem::path FolderOf(DataDirectory::Place place) {
    constexpr const char* MEMORY_FOLDER = "/dev/shm";
    // Memory is used only if its folder exists and can be written to.
    const bool inMemory = place == DataDirectory::Place::MEMORY && access(MEMORY_FOLDER, W_OK) == 0;
    return inMemory ? MEMORY_FOLDER : std::filesystem::temp_directory_path();
}

} // namespace

DataDirectory::DataDirectory(Place place) : _path(FolderOf(place) / "brisel-XXXXXX") {
    // Replaces the X's within `_path` itself, which thereby becomes the folder's real name.
    if (mkdtemp(_path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + _path);
    }
}

DataDirectory::~DataDirectory() {
    std::error_code ignored;
    // The overload with an error code does not throw, as befits a destructor.
    std::filesystem::remove_all(_path, ignored);
}

void DataDirectory::Write(std::string_view name, std::string_view content) const {
    std::ofstream(platform::Directory(_path).Resolve(name), std::ios::binary) << content;
}

std::optional<std::string> DataDirectory::Read(std::string_view name) const {
    return platform::Disk().Read(platform::Directory(_path).Resolve(name));
}

void DataDirectory::Remove(std::string_view name) const {
    // A file that does not exist is no error here.
    std::filesystem::remove(platform::Directory(_path).Resolve(name));
}

} // namespace brisel
