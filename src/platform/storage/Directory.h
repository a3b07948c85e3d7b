#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace brisel::platform {

/// A folder of the file system.
class Directory {
public:
    explicit Directory(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    /// The path of the file of that name in this folder.
    std::string Resolve(std::string_view name) const {
        std::string path;
        Resolve(name, path);
        return path;
    }
    /// The same, written over `path`, whose storage is reused.
    void Resolve(std::string_view name, std::string& path) const { path.assign(_path).append(1, '/').append(name); }

private:
    std::string _path;
};

} // namespace brisel::platform
