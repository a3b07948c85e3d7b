/*
 * Keeps open databases by name and one shared result, which each statement overwrites.
 */
#include "KVR_Vantle/data/sqlite/SQLiteManager.h"

#include "platform/Runtime.h"

#include <stdexcept>

namespace brisel {

void SQLiteManager::Open(const platform::Directory& directory, std::string_view name) {
    // An insertion with try_emplace leaves an existing entry alone, so the old database has to go
    // before the name can be opened again.
    _databases.erase(std::string(name));
    _databases.try_emplace(std::string(name), directory.Resolve(name), &platform::Runtime::Get().Unsaved());
}

void SQLiteManager::ExecuteQuery(std::string_view name, std::string_view text) {
    _result.data = Find(name).Execute(text);
    // Read before empty rows are dropped, since afterwards a failure and an empty answer both hold
    // no data.
    _result.failed = !_result.data;
    if (_result.data && _result.data->empty()) {
        _result.data.reset();
    }
}

platform::Database& SQLiteManager::Find(std::string_view name) {
    const auto database = _databases.find(name);
    if (database == _databases.end()) {
        throw std::logic_error("Open() must be called before " + std::string(name) + " can be queried.");
    }
    return database->second;
}

} // namespace brisel
