#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisel {

/// A fresh, empty folder for an application's files, removed with this object.
class DataDirectory {
public:
    /// `MEMORY` is for those who save thousands of times and cannot wait for a disk. It falls back on `DISK`.
    enum class Place { DISK, MEMORY };

    DataDirectory() : DataDirectory(Place::DISK) {}
    explicit DataDirectory(Place place);
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    ~DataDirectory();

    const std::string& Path() const { return _path; }

    // These go straight to the disk. A running application reads each file once and saves in the background, so
    // write before it starts, and read through `Harness::SavedFile` while it runs.
    void Write(std::string_view name, std::string_view content) const;
    std::optional<std::string> Read(std::string_view name) const;
    /// Loses the file, as a damaged storage may.
    void Remove(std::string_view name) const;

private:
    std::string _path;
};

} // namespace brisel
