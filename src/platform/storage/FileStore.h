#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brisel::platform {

class Disk;
class UnsavedChanges;

/// Small files that are read and written whole.
///
/// Changes take effect at once for every reader, and reach the disk in their order on a thread of their own, so
/// that no frame waits for it. A file is replaced whole or not at all. When a change cannot be saved, the old file
/// stays, the failure is reported once, the new content still holds for the rest of the run, and the change is tried
/// again about once a second until it lands. Meanwhile the files that wait are marked in `UnsavedChanges`.
///
/// A file that cannot be read counts as missing, and is left alone for the rest of the run: whatever were saved in
/// its place would have been counted up from nothing. Once it is changed, it is marked as unsaved.
///
/// Once a file is known, a change to it allocates nothing, unless its content outgrows what it has held or changes
/// come faster than the disk takes them.
class FileStore {
public:
    /// `unsaved` may be null, and must outlive the store.
    explicit FileStore(std::shared_ptr<Disk> disk, UnsavedChanges* unsaved = nullptr);
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;
    /// Saves what is still waiting.
    ~FileStore();

    /// Nothing when the file does not exist.
    std::optional<std::string> Read(const std::string& path);
    void Write(const std::string& path, std::string_view content);
    void Remove(const std::string& path);

    /// Waits until every change so far has been saved or has failed.
    void Flush();

private:
    class Writer;
    struct Cache;

    std::optional<std::string>& Content(const std::string& path);
    std::optional<std::string> Load(const std::string& path);
    void Change(const std::string& path, std::optional<std::string_view> content);

    std::shared_ptr<Disk> _disk;
    UnsavedChanges* _unsaved;
    std::unique_ptr<Cache> _cache;
    std::unique_ptr<Writer> _writer;
};

} // namespace brisel::platform
