#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisel::platform {

/// The file operations that saving is made of. Tests derive from it to make any one of them fail.
/// An operation throws `std::system_error` when it fails.
class Disk {
public:
    Disk() = default;
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;
    virtual ~Disk() = default;

    /// The content of a regular file, or nothing when there is none.
    virtual std::optional<std::string> Read(const std::string& path);
    /// Returns once the content is on the disk itself.
    virtual void Write(const std::string& path, std::string_view content);
    /// Puts one file in another's place in a single step.
    virtual void Rename(const std::string& from, const std::string& to);
    virtual void Remove(const std::string& path);
};

} // namespace brisel::platform
