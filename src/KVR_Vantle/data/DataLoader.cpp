/*
 * Reads and writes small text files through the runtime's file store, and can keep texts in memory
 * by name. Every operation builds its path with `PathOf`, which reuses one string.
 */
#include "KVR_Vantle/data/DataLoader.h"

#include "platform/Runtime.h"
#include "platform/storage/FileStore.h"

#include <stdexcept>

namespace brisel {
namespace {

platform::FileStore& Files() {
    return platform::Runtime::Get().Files();
}

} // namespace

const platform::Directory& DataLoader::StorageDirectory() {
    return platform::Runtime::Get().StorageDirectory();
}

// Reads the file to find out, so an empty file counts as existing.
bool DataLoader::CheckIfFileExists(const platform::Directory& directory, std::string_view name) const {
    return Files().Read(PathOf(directory, name)).has_value();
}

void DataLoader::CreateNewFile(const platform::Directory& directory, std::string_view name) {
    Files().Write(PathOf(directory, name), "");
}

void DataLoader::DeleteFile(const platform::Directory& directory, std::string_view name) {
    Files().Remove(PathOf(directory, name));
}

void DataLoader::WriteToTextFile(std::string_view text, const platform::Directory& directory, std::string_view name,
                                 FileMode mode) {
    if (mode == FileMode::READ) {
        throw std::logic_error("A file that is opened for reading cannot be written.");
    }
    if (mode == FileMode::WRITE) {
        Files().Write(PathOf(directory, name), text);
        return;
    }
    std::string content = LoadFromTextFile(directory, name);
    // For `APPEND` the position is the end, where nothing is left to replace, so the text is
    // added. For `UPDATE` it is 0: writing "XY" over "abcdef" gives "XYcdef", and a text longer
    // than the content extends it.
    content.replace(mode == FileMode::APPEND ? content.size() : 0, text.size(), text);
    Files().Write(PathOf(directory, name), content);
}

std::string DataLoader::LoadFromTextFile(const platform::Directory& directory, std::string_view name, bool keep,
                                         bool overwrite) {
    std::string text = Files().Read(PathOf(directory, name)).value_or("");
    if (keep) {
        // The key is the name without its directory, so files of the same name in two directories
        // share one entry. A kept text that is empty can be replaced without `overwrite`.
        std::string& kept = _textData[std::string(name)];
        if (!kept.empty() && !overwrite) {
            throw std::logic_error("Attempting to overwrite existing data in the text data Dictionary at index " +
                                   std::string(name) + ", but the overwrite flag is not set to true.");
        }
        kept = text;
    }
    return text;
}

// The result refers to `_path` and holds only until the next call, so use it at once.
const std::string& DataLoader::PathOf(const platform::Directory& directory, std::string_view name) const {
    directory.Resolve(name, _path);
    return _path;
}

// Gives no value for a name that was never kept, but an empty string for a kept text that was
// empty.
std::optional<std::string> DataLoader::GetTextData(std::string_view name) const {
    const auto found = _textData.find(name);
    return found == _textData.end() ? std::nullopt : std::optional(found->second);
}

} // namespace brisel
