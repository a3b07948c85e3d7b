#include "platform/storage/Database.h"

#include "platform/Diagnostics.h"
#include "platform/storage/UnsavedChanges.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <utility>

namespace brisel::platform {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

template <class Value>
std::optional<Value> ColumnAs(const SqlRow& row, std::string_view column) {
    const auto found = row.columns.find(column);
    const Value* value = found == row.columns.end() ? nullptr : std::get_if<Value>(&found->second);
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    default:
        return std::monostate{};
    }
}

SqlRow ReadRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.columns[sqlite3_column_name(statement, column)] = ReadColumn(statement, column);
    }
    return row;
}

/// Why the disk stood in the way of a statement, so that a later attempt may get past; nothing when the statement
/// itself is at fault, which no attempt mends. The one list that decides both.
std::optional<SaveFailure> FailureOf(int status) {
    switch (status & 0xFF) {
    case SQLITE_FULL:
        return SaveFailure::DISK_FULL;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return SaveFailure::READ_ONLY;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return SaveFailure::IN_USE;
    case SQLITE_IOERR:
        return SaveFailure::DISK_ERROR;
    default:
        return std::nullopt;
    }
}

bool MayPass(int status) {
    return FailureOf(status).has_value();
}

/// Compiles a statement and binds its parameters.
int Prepare(sqlite3* connection, std::string_view text, std::span<const SqlValue> parameters, Statement& statement) {
    if (connection == nullptr) {
        return SQLITE_CANTOPEN;
    }
    sqlite3_stmt* compiled = nullptr;
    int status = sqlite3_prepare_v2(connection, text.data(), static_cast<int>(text.size()), &compiled, nullptr);
    statement.reset(compiled);
    for (int index = 0; status == SQLITE_OK && index < std::ssize(parameters); ++index) {
        status = Bind(compiled, index + 1, parameters[index]);
    }
    return status;
}

/// Runs a compiled statement to its end.
int Step(sqlite3_stmt* statement, std::vector<SqlRow>& rows) {
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.push_back(ReadRow(statement));
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

int Run(sqlite3* connection, std::string_view text, std::span<const SqlValue> parameters, std::vector<SqlRow>& rows) {
    Statement statement(nullptr, sqlite3_finalize);
    const int status = Prepare(connection, text, parameters, statement);
    return status == SQLITE_OK ? Step(statement.get(), rows) : status;
}

int Run(sqlite3* connection, std::string_view text) {
    std::vector<SqlRow> ignored;
    return Run(connection, text, {}, ignored);
}

bool InTransaction(sqlite3* connection) {
    return connection != nullptr && sqlite3_get_autocommit(connection) == 0;
}

std::string FreeNameBeside(const std::string& path) {
    std::string name = path + ".damaged";
    std::error_code ignored;
    for (int number = 2; std::filesystem::exists(name, ignored); ++number) {
        name = path + ".damaged" + std::to_string(number);
    }
    return name;
}

} // namespace

std::optional<std::int64_t> SqlRow::Integer(std::string_view column) const {
    return ColumnAs<std::int64_t>(*this, column);
}

std::optional<double> SqlRow::Real(std::string_view column) const {
    const std::optional<std::int64_t> integer = Integer(column);
    return integer ? std::optional(static_cast<double>(*integer)) : ColumnAs<double>(*this, column);
}

std::optional<std::string> SqlRow::Text(std::string_view column) const {
    return ColumnAs<std::string>(*this, column);
}

Database::Database(std::string path, UnsavedChanges* unsaved) : _path(std::move(path)), _unsaved(unsaved) {
    Open();
    if (IsDamaged()) {
        StartAnew();
    }
}

Database::~Database() {
    if (!Land() && _unsaved != nullptr) {
        // No one tries again now, and the end of the run names the file.
        _unsaved->Failed(_path, *FailureOf(_keptStatus));
    }
    EndCopy();
    Close();
}

std::optional<std::vector<SqlRow>> Database::Execute(std::string_view statement,
                                                     std::initializer_list<SqlValue> parameters) {
    sqlite3* const connection = Current();
    Statement compiled(nullptr, sqlite3_finalize);
    int status = Prepare(connection, statement, {parameters.begin(), parameters.size()}, compiled);
    // A change on its own, outside a transaction of the caller's, is kept when the file refuses it.
    const bool change = status == SQLITE_OK && compiled != nullptr && !InTransaction(connection) &&
                        sqlite3_stmt_readonly(compiled.get()) == 0;
    std::vector<SqlRow> rows;
    // Where the copy could not be made, a change waits unseen behind those that were made earlier.
    const bool waitsUnseen = change && connection != _copy && !_kept.empty();
    if (status == SQLITE_OK && !waitsUnseen) {
        status = Step(compiled.get(), rows);
    }
    compiled.reset();
    if (status != SQLITE_OK) {
        ReportFailure(status);
        // Refused by the file, for a reason that may pass: made in a copy from now on, and kept for the file.
        const bool keep = change && connection != _copy && MayPass(status);
        return keep && KeepForTheFile({{std::string(statement), std::vector(parameters)}}, status)
                   ? std::optional(std::vector<SqlRow>{})
                   : std::nullopt;
    }
    if (change && (connection == _copy || waitsUnseen)) {
        // Already made in the copy, or with none to make it in.
        Keep({{std::string(statement), std::vector(parameters)}}, _keptStatus);
    }
    return rows;
}

bool Database::Apply(std::vector<SqlChange> changes) {
    int status = _keptStatus;
    if (_copy == nullptr && _kept.empty()) {
        status = RunAll(_connection, changes);
        if (status == SQLITE_OK) {
            return true;
        }
        ReportFailure(status);
        if (!MayPass(status)) {
            return false;
        }
    }
    return KeepForTheFile(std::move(changes), status);
}

void Database::StartAnew() {
    EndCopy();
    Close();
    const std::string aside = FreeNameBeside(_path);
    std::error_code error;
    std::filesystem::rename(_path, aside, error);
    if (!error) {
        // The old file's journal must not be played back into the new one.
        std::filesystem::rename(_path + "-journal", aside + "-journal", error);
        Report(_path + " was damaged and has been set aside as " + aside);
    }
    Open();
}

void Database::Open() {
    if (const int status = sqlite3_open(_path.c_str(), &_connection); status != SQLITE_OK) {
        ReportFailure(status);
        Close();
    }
}

void Database::Close() {
    sqlite3_close(std::exchange(_connection, nullptr));
}

void Database::Reconnect() {
    if (_connection == nullptr || sqlite3_db_readonly(_connection, "main") == 1) {
        Close();
        Open();
    }
}

sqlite3* Database::Current() {
    if (_connection == nullptr && _copy == nullptr) {
        StartCopy();
    }
    return _copy != nullptr ? _copy : _connection;
}

void Database::StartCopy() {
    if (_copy != nullptr) {
        return;
    }
    if (sqlite3_open(":memory:", &_copy) != SQLITE_OK) {
        EndCopy();
        return;
    }
    if (_connection == nullptr) {
        _keptStatus = SQLITE_CANTOPEN;
        return;
    }
    sqlite3_backup* const backup = sqlite3_backup_init(_copy, "main", _connection, "main");
    const bool copied = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    sqlite3_backup_finish(backup);
    if (!copied) {
        // Reads then see the file without what waits, rather than nothing at all.
        EndCopy();
    }
}

void Database::EndCopy() {
    sqlite3_close(std::exchange(_copy, nullptr));
}

bool Database::KeepForTheFile(std::vector<SqlChange> changes, int status) {
    if (_kept.empty()) {
        StartCopy();
    }
    const int made = _copy != nullptr ? RunAll(_copy, changes) : SQLITE_OK;
    if (made != SQLITE_OK) {
        ReportFailure(made);
        return false;
    }
    Keep(std::move(changes), status);
    return true;
}

void Database::Keep(std::vector<SqlChange> changes, int status) {
    _kept.push_back(std::move(changes));
    MarkUnsaved(status);
}

bool Database::Land() {
    // A transaction of the caller's may be open, on the file or on the copy; the kept changes wait until it has
    // ended, which hands its changes to `Apply` while the copy stands.
    if (InTransaction(_connection) || InTransaction(_copy)) {
        return _kept.empty();
    }
    if (!_kept.empty()) {
        Reconnect();
    }
    while (!_kept.empty()) {
        const int status = RunAll(_connection, _kept.front());
        if (status != SQLITE_OK && MayPass(status)) {
            MarkUnsaved(status);
            return false;
        }
        // One that can never be made would hold up the rest for ever.
        _kept.pop_front();
    }
    if (_connection != nullptr) {
        // The file now holds everything, and is read again.
        EndCopy();
    }
    if (_unsaved != nullptr) {
        _unsaved->Landed(_path);
    }
    return true;
}

void Database::MarkUnsaved(int status) {
    _keptStatus = status;
    if (_unsaved != nullptr) {
        _unsaved->Failed(_path, *FailureOf(status), [this] { Land(); });
    }
}

int Database::RunAll(sqlite3* connection, const std::vector<SqlChange>& changes) {
    std::vector<SqlRow> ignored;
    if (changes.size() == 1) {
        return Run(connection, changes.front().statement, changes.front().parameters, ignored);
    }
    int status = Run(connection, "BEGIN");
    for (auto change = changes.begin(); status == SQLITE_OK && change != changes.end(); ++change) {
        status = Run(connection, change->statement, change->parameters, ignored);
    }
    if (status == SQLITE_OK) {
        status = Run(connection, "COMMIT");
    }
    if (status != SQLITE_OK && InTransaction(connection)) {
        Run(connection, "ROLLBACK");
    }
    return status;
}

void Database::ReportFailure(int status) {
    if (!std::exchange(_failureReported, true)) {
        Report("cannot use " + _path + ": " + sqlite3_errstr(status));
    }
}

bool Database::IsDamaged() {
    // A file that is only locked or out of reach for now is not damaged, and stays where it is.
    std::vector<SqlRow> verdict;
    const int status = Run(_connection, "PRAGMA quick_check(1)", {}, verdict);
    if (status == SQLITE_OK) {
        return verdict.empty() || verdict.front().Text("quick_check") != "ok";
    }
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR;
}

} // namespace brisel::platform
