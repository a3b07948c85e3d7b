#pragma once

#include "platform/storage/Directory.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brisel {

enum class FileMode {
    READ,
    /// Replaces the content.
    WRITE,
    /// Writes behind the content.
    APPEND,
    /// Writes over the content from its start.
    UPDATE,
};

/// The only access to the application's small text files. None of it waits for the disk to write, and writing
/// what a file already holds costs nothing.
class DataLoader {
public:
    /// The application's private storage directory.
    static const platform::Directory& StorageDirectory();

    bool CheckIfFileExists(const platform::Directory& directory, std::string_view name) const;
    /// Creates the file empty, or empties it.
    void CreateNewFile(const platform::Directory& directory, std::string_view name);
    void DeleteFile(const platform::Directory& directory, std::string_view name);
    void WriteToTextFile(std::string_view text, const platform::Directory& directory, std::string_view name,
                         FileMode mode);
    /// A missing file reads as empty. With `keep` the text is also kept for `GetTextData`; replacing a kept text
    /// takes `overwrite`.
    std::string LoadFromTextFile(const platform::Directory& directory, std::string_view name, bool keep = false,
                                 bool overwrite = false);
    std::optional<std::string> GetTextData(std::string_view name) const;

    // The same in the storage directory, where all of the application's files are.
    bool CheckIfFileExists(std::string_view name) const { return CheckIfFileExists(StorageDirectory(), name); }
    void CreateNewFile(std::string_view name) { CreateNewFile(StorageDirectory(), name); }
    void DeleteFile(std::string_view name) { DeleteFile(StorageDirectory(), name); }
    void WriteToTextFile(std::string_view text, std::string_view name) {
        WriteToTextFile(text, StorageDirectory(), name, FileMode::WRITE);
    }
    std::string LoadFromTextFile(std::string_view name) { return LoadFromTextFile(StorageDirectory(), name); }

private:
    /// The file's path, in storage that each call reuses, so that saving a value allocates nothing.
    const std::string& PathOf(const platform::Directory& directory, std::string_view name) const;

    std::map<std::string, std::string, std::less<>> _textData;
    mutable std::string _path;
};

} // namespace brisel
