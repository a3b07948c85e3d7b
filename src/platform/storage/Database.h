#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace brisel::platform {

/// A value as SQLite stores it; `std::monostate` is NULL.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

/// One row of a statement's result. A column may hold any kind of value, whatever its table declares, so each
/// reader gives nothing when the column is absent or holds another kind.
struct SqlRow {
    std::map<std::string, SqlValue, std::less<>> columns;

    std::optional<std::int64_t> Integer(std::string_view column) const;
    /// Also reads an integer.
    std::optional<double> Real(std::string_view column) const;
    std::optional<std::string> Text(std::string_view column) const;
};

/// A SQLite database file. Nothing here throws: play goes on without a database that cannot be used.
class Database {
public:
    /// Creates the file when it is missing. A damaged one is set aside under another name and started anew.
    explicit Database(std::string path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs one statement to its end, with `parameters` in the place of its question marks, and returns its rows.
    /// Nothing when it fails; the first failure is reported.
    std::optional<std::vector<SqlRow>> Execute(std::string_view statement,
                                               std::initializer_list<SqlValue> parameters = {});

    /// Sets the file aside and starts an empty one, for a caller that finds its content unusable.
    void StartAnew();

private:
    void Open();
    void Close();
    bool IsDamaged();
    int Run(std::string_view statement, std::initializer_list<SqlValue> parameters, std::vector<SqlRow>& rows);

    std::string _path;
    sqlite3* _connection = nullptr;
    bool _failureReported = false;
};

} // namespace brisel::platform
