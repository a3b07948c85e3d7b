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

/// A failure that a later attempt may get past: the disk stood in the way, not the statement.
bool MayPass(int status) {
    switch (status & 0xFF) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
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
        _unsaved->Failed(_path, FailureOfDatabase(_keptStatus));
    }
    Close();
}

std::optional<std::vector<SqlRow>> Database::Execute(std::string_view statement,
                                                     std::initializer_list<SqlValue> parameters) {
    std::vector<SqlRow> rows;
    if (IsChangeOnItsOwn(statement)) {
        const Outcome outcome = Submit({{std::string(statement), std::vector(parameters)}});
        return outcome == Outcome::LANDED ? std::optional(std::move(rows)) : std::nullopt;
    }
    const int status = Run(statement, {parameters.begin(), parameters.size()}, rows);
    if (status == SQLITE_OK) {
        return rows;
    }
    ReportFailure(status);
    return std::nullopt;
}

bool Database::Apply(std::vector<SqlChange> changes) {
    return Submit(std::move(changes)) != Outcome::REFUSED;
}

void Database::StartAnew() {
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
    if (sqlite3_open(_path.c_str(), &_connection) != SQLITE_OK) {
        Close();
    }
}

void Database::Close() {
    sqlite3_close(std::exchange(_connection, nullptr));
}

bool Database::IsChangeOnItsOwn(std::string_view statement) {
    if (_connection == nullptr || sqlite3_get_autocommit(_connection) == 0) {
        return false;
    }
    sqlite3_stmt* compiled = nullptr;
    const int status =
        sqlite3_prepare_v2(_connection, statement.data(), static_cast<int>(statement.size()), &compiled, nullptr);
    const Statement owner(compiled, sqlite3_finalize);
    return status == SQLITE_OK && compiled != nullptr && sqlite3_stmt_readonly(compiled) == 0;
}

Database::Outcome Database::Submit(std::vector<SqlChange> changes) {
    // A change never lands before one that was made earlier.
    int status = _kept.empty() ? RunAll(changes) : _keptStatus;
    if (status == SQLITE_OK) {
        return Outcome::LANDED;
    }
    ReportFailure(status);
    if (!MayPass(status)) {
        return Outcome::REFUSED;
    }
    _kept.push_back(std::move(changes));
    Keep(status);
    return Outcome::KEPT;
}

bool Database::Land() {
    // A transaction of the caller's may be open; the kept changes wait until it has ended.
    if (_connection == nullptr || sqlite3_get_autocommit(_connection) == 0) {
        return _kept.empty();
    }
    while (!_kept.empty()) {
        const int status = RunAll(_kept.front());
        if (status != SQLITE_OK && MayPass(status)) {
            Keep(status);
            return false;
        }
        // One that can never be made would hold up the rest for ever.
        _kept.pop_front();
    }
    if (_unsaved != nullptr) {
        _unsaved->Landed(_path);
    }
    return true;
}

void Database::Keep(int status) {
    _keptStatus = status;
    if (_unsaved != nullptr) {
        _unsaved->Failed(_path, FailureOfDatabase(status), [this] { Land(); });
    }
}

int Database::RunAll(const std::vector<SqlChange>& changes) {
    std::vector<SqlRow> ignored;
    if (changes.size() == 1) {
        return Run(changes.front().statement, changes.front().parameters, ignored);
    }
    int status = Run("BEGIN", {}, ignored);
    for (auto change = changes.begin(); status == SQLITE_OK && change != changes.end(); ++change) {
        status = Run(change->statement, change->parameters, ignored);
    }
    if (status == SQLITE_OK) {
        status = Run("COMMIT", {}, ignored);
    }
    if (status != SQLITE_OK && _connection != nullptr && sqlite3_get_autocommit(_connection) == 0) {
        Run("ROLLBACK", {}, ignored);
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
    const int status = Run("PRAGMA quick_check(1)", {}, verdict);
    if (status == SQLITE_OK) {
        return verdict.empty() || verdict.front().Text("quick_check") != "ok";
    }
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR;
}

int Database::Run(std::string_view statement, std::span<const SqlValue> parameters, std::vector<SqlRow>& rows) {
    if (_connection == nullptr) {
        return SQLITE_CANTOPEN;
    }
    sqlite3_stmt* compiled = nullptr;
    int status =
        sqlite3_prepare_v2(_connection, statement.data(), static_cast<int>(statement.size()), &compiled, nullptr);
    const Statement owner(compiled, sqlite3_finalize);
    for (int index = 0; status == SQLITE_OK && index < std::ssize(parameters); ++index) {
        status = Bind(compiled, index + 1, parameters[index]);
    }
    if (status != SQLITE_OK) {
        return status;
    }
    while ((status = sqlite3_step(compiled)) == SQLITE_ROW) {
        rows.push_back(ReadRow(compiled));
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

} // namespace brisel::platform
