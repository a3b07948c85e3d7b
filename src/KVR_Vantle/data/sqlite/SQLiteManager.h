#pragma once

#include "platform/storage/Database.h"
#include "platform/storage/Directory.h"

namespace brisel {

struct SQLResult {
    /// The rows; nothing, rather than an empty list, when the statement returned none or failed.
    std::optional<std::vector<platform::SqlRow>> data;
    bool failed = false;
};

/// Opens SQLite databases by file name and runs statements on them, each to its end within the call.
class SQLiteManager {
public:
    /// Creates the file when it is missing, and starts a damaged one anew.
    void Open(const platform::Directory& directory, std::string_view name);
    /// Sets an open database aside and starts an empty one, for a caller that finds its content unusable.
    void StartAnew(std::string_view name) { Find(name).StartAnew(); }
    /// Throws when no database of that name is open. A statement that fails only shows in `Result`.
    void ExecuteQuery(std::string_view name, std::string_view text);
    /// Of the last statement, on whichever database.
    const SQLResult& Result() const { return _result; }

private:
    platform::Database& Find(std::string_view name);

    std::map<std::string, platform::Database, std::less<>> _databases;
    SQLResult _result;
};

} // namespace brisel
