/*
 * Prepares a client's database and reads and writes the named values in it. The constructor
 * compares the stored CREATE statements with the wanted ones and makes the tables when the file
 * has none or others. The readers then go through Find, while the writers replace or update the
 * one row that a name can have.
 */
#include "platform/services/local/ClientFile.h"

#include <algorithm>
#include <utility>

namespace brisel::platform {
namespace {

constexpr std::string_view VALUES_TABLE = "CREATE TABLE named_values (name TEXT PRIMARY KEY, value ANY) STRICT";

} // namespace

ClientFile::ClientFile(std::string path, UnsavedChanges* unsaved, std::initializer_list<std::string_view> tables)
    : Database(std::move(path), unsaved) {
    std::vector<std::string_view> wanted{tables};
    wanted.push_back(VALUES_TABLE);

    // SQLite keeps the statement that made each table.
    const auto found = Execute("SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL ORDER BY rowid");
    const auto statementOf = [](const SqlRow& row) { return row.Text("sql"); };
    // The texts must match to the letter and in order of creation, so rewording a statement makes
    // existing files count as foreign. A schema that cannot be read is left alone.
    if (!found || std::ranges::equal(*found, wanted, std::equal_to{}, statementOf)) {
        return;
    }
    if (!found->empty()) {
        StartAnew();
    }
    // Kept until the folder can be written, like any other change.
    std::vector<SqlChange> creation;
    for (const std::string_view table : wanted) {
        creation.push_back({std::string(table), {}});
    }
    Apply(std::move(creation));
}

std::optional<std::int64_t> ClientFile::Number(std::string_view name) {
    return Find(name).Integer("value");
}

std::optional<std::string> ClientFile::Text(std::string_view name) {
    return Find(name).Text("value");
}

bool ClientFile::Set(std::string_view name, const SqlValue& value) {
    return Execute(SET_STATEMENT, {std::string(name), value}).has_value();
}

// A stored value that is not an integer also gives way. Over a stored 5, 7 is written and 3
// changes nothing.
void ClientFile::Raise(std::string_view name, std::int64_t number) {
    Execute("INSERT INTO named_values VALUES (?, ?) ON CONFLICT DO UPDATE SET value = excluded.value "
            "WHERE typeof(value) != 'integer' OR value < excluded.value",
            {std::string(name), number});
}

SqlRow ClientFile::Find(std::string_view name) {
    const auto rows = Execute("SELECT value FROM named_values WHERE name = ?", {std::string(name)});
    return rows && !rows->empty() ? rows->front() : SqlRow{};
}

} // namespace brisel::platform
