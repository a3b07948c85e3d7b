#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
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

class UnsavedChanges;

/// A statement that changes a database, with the values of its question marks.
struct SqlChange {
    std::string statement;
    std::vector<SqlValue> parameters;
};

/// A SQLite database file. Nothing here throws: play goes on without a database that cannot be used.
///
/// A change that the disk refuses is kept, and made again about once a second, in its order, until it lands; the
/// changes after it wait behind it. Meanwhile the file is marked in `UnsavedChanges`, and reads see a copy in memory
/// that holds the file with what waits, so that the game shows what it has been asked to keep. A file that cannot be
/// opened at all, or only for reading, is a copy that starts empty, or as the file is, until it can be written. So a
/// kept change must mean the same whenever it lands: one that sets, raises or adds a value does, and one that copies
/// a value that it has read does not.
class Database {
public:
    /// Creates the file when it is missing. A damaged one is set aside under another name and started anew.
    /// `unsaved` may be null, and must outlive the database.
    explicit Database(std::string path, UnsavedChanges* unsaved = nullptr);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs one statement to its end, with `parameters` in the place of its question marks, and returns its rows.
    /// Nothing when it fails; the first failure is reported. Outside a transaction, a change that cannot land now is
    /// kept, and gives its rows as though it had.
    std::optional<std::vector<SqlRow>> Execute(std::string_view statement,
                                               std::initializer_list<SqlValue> parameters = {});
    /// Makes the changes in one transaction, or keeps them when the disk refuses. False when they can never be
    /// made, such as one that names a table that is not there.
    bool Apply(std::vector<SqlChange> changes);
    /// Changes wait for the file, so a transaction of the caller's must be handed to `Apply` instead of committed,
    /// which would only change the copy in memory.
    bool ChangesWait() const { return _copy != nullptr || !_kept.empty(); }

    /// Sets the file aside and starts an empty one, for a caller that finds its content unusable.
    void StartAnew();

private:
    void Open();
    void Close();
    /// Opens the file again where it could not be written, since a folder that was read-only may not be now.
    void Reconnect();
    bool IsDamaged();
    /// What reads and new changes go to: the copy while there is one, else the file.
    sqlite3* Current();
    /// Copies the file, as it is, into memory; an empty copy when it cannot be opened. None when it cannot be read.
    void StartCopy();
    void EndCopy();
    /// Keeps changes that the file refused for `status`, or that wait behind others, and makes them in the copy,
    /// which it starts where none waits yet. False when they fail there too, so that they can never be made.
    bool KeepForTheFile(std::vector<SqlChange> changes, int status);
    /// Keeps changes for the file, already made in the copy if there is one, and marks the file unsaved.
    void Keep(std::vector<SqlChange> changes, int status);
    /// Makes the kept changes, oldest first, until one fails again. True when none is left.
    bool Land();
    /// Marks the file unsaved for that failure, to be tried again.
    void MarkUnsaved(int status);
    /// In one transaction; the status of the first statement that fails.
    int RunAll(sqlite3* connection, const std::vector<SqlChange>& changes);
    void ReportFailure(int status);

    std::string _path;
    UnsavedChanges* _unsaved;
    sqlite3* _connection = nullptr;
    /// The file with the kept changes made, while any wait or the file cannot be opened.
    sqlite3* _copy = nullptr;
    bool _failureReported = false;
    /// Each a transaction that the disk refused, oldest first.
    std::deque<std::vector<SqlChange>> _kept;
    /// Of the last attempt that failed.
    int _keptStatus = 0;
};

} // namespace brisel::platform
