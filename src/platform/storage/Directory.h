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
    std::string Resolve(std::string_view name) const { return (_path + '/').append(name); }

private:
    std::string _path;
};

} // namespace brisel::platform
