/*
 * Turns the files of a data directory into maps that tests can compare. `ReadSavedData` goes by
 * the extension: databases are listed record by record through `LISTINGS`, and other files are
 * taken as text. `BytesOnDisk` interprets nothing.
 */
#include "support/SavedData.h"

#include "platform/storage/Database.h"
#include "platform/storage/Disk.h"

#include <filesystem>

namespace brisel {
namespace {

/// How to list the records of each table that the game's databases have.
const std::map<std::string, std::string> LISTINGS{
    {"high_scores", "SELECT ' level ' || round AS key, group_concat(score) AS text FROM high_scores GROUP BY round"},
    {"achievements", "SELECT ' ' || id AS key, '' || steps AS text FROM achievements"},
    {"scores", "SELECT ' ' || leaderboard AS key, max(points) || ' of ' || count(*) AS text FROM scores GROUP BY key"},
    {"named_values", "SELECT ' ' || name AS key, '' || value AS text FROM named_values"},
};

SavedValues ReadDatabase(const std::string& path) {
    platform::Database database(path);
    SavedValues values;
    const auto tables = database.Execute("SELECT name FROM sqlite_schema WHERE type = 'table'").value();
    for (const platform::SqlRow& table : tables) {
        // A table without an entry in `LISTINGS` throws here, so a new table cannot go unnoticed.
        // For scores of 900 and 400 in round 3, the listing gives the key " level 3" with both
        // scores joined by a comma.
        const auto rows = database.Execute(LISTINGS.at(table.Text("name").value())).value();
        for (const platform::SqlRow& row : rows) {
            // All tables of a database share this map, so their keys must differ, or the later
            // record replaces the earlier.
            values[row.Text("key").value_or("")] = row.Text("text").value_or("");
        }
    }
    return values;
}

} // namespace

SavedData ReadSavedData(const std::string& directory) {
    SavedData data;
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(directory)) {
        if (path.extension() == ".db") {
            data[path.filename()] = ReadDatabase(path);
        } else if (path.extension() != ".new" && path.extension() != ".db-journal") {
            data[path.filename()] = {{"", platform::Disk().Read(path).value_or("")}};
        }
    }
    return data;
}

Bytes BytesOnDisk(const std::string& directory) {
    Bytes bytes;
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(directory)) {
        // A file that cannot be read throws here, whereas `ReadSavedData` gives an empty text for
        // it.
        bytes[path] = platform::Disk().Read(path).value();
    }
    return bytes;
}

} // namespace brisel
