#pragma once

#include <map>
#include <string>

namespace brisel {

/// What one file says. A database has a value for each of its records; any other file has its text, under no key.
using SavedValues = std::map<std::string, std::string>;
using SavedData = std::map<std::string, SavedValues>;

/// Reads every file of a data directory, but for the drafts and journals of changes that were cut short.
SavedData ReadSavedData(const std::string& directory);

/// Every file of a data directory, drafts and journals too, byte for byte, by its path.
using Bytes = std::map<std::string, std::string>;
Bytes BytesOnDisk(const std::string& directory);

} // namespace brisel
