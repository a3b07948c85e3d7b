/*
 * Keeps the sign-in, the achievement steps and the best scores in a ClientFile. Every change goes
 * through Change, which opens a transaction if none is open, runs the statement and also keeps it
 * in a list. Commit ends the transaction, or rolls it back and hands the list to the file to be
 * applied as a whole. The flags for an open and for a failed transaction start afresh with each
 * Commit.
 */
#include "platform/services/local/GameRecords.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace brisel::platform {
namespace {

constexpr std::string_view SIGNED_IN = "signedIn";

// A missing or unreadable number counts as 0, and one out of range moves to the nearest end: with
// a max of 5, a stored 7 reads as 5.
int ReadCount(const SqlRow& row, std::string_view column, int max) {
    return static_cast<int>(std::clamp<std::int64_t>(row.Integer(column).value_or(0), 0, max));
}

} // namespace

GameRecords::GameRecords(std::string path, UnsavedChanges* unsaved)
    : _file(std::move(path), unsaved,
            {"CREATE TABLE achievements (id TEXT PRIMARY KEY, steps INTEGER NOT NULL) STRICT",
             "CREATE TABLE scores (leaderboard TEXT NOT NULL, points INTEGER NOT NULL, date TEXT NOT NULL) STRICT"}) {}

// Saves what was changed after the last Commit, since an open transaction would be lost with the
// connection.
GameRecords::~GameRecords() {
    Commit();
}

bool GameRecords::IsSignedIn() {
    return _file.Number(SIGNED_IN) == 1;
}

void GameRecords::SetSignedIn() {
    Change(ClientFile::SET_STATEMENT, {std::string(SIGNED_IN), 1});
}

int GameRecords::Steps(std::string_view achievementId, int target) {
    const auto rows = _file.Execute("SELECT steps FROM achievements WHERE id = ?", {std::string(achievementId)});
    return rows && !rows->empty() ? ReadCount(rows->front(), "steps", target) : 0;
}

void GameRecords::AddSteps(std::string_view achievementId, int steps) {
    // A damaged count is brought into range first: an overflow would fail this transaction and every later one.
    Change("INSERT INTO achievements VALUES (?, ?) "
           "ON CONFLICT DO UPDATE SET steps = min(max(steps, 0), ?) + excluded.steps",
           {std::string(achievementId), steps, std::numeric_limits<int>::max()});
}

void GameRecords::RaiseSteps(std::string_view achievementId, int steps) {
    Change("INSERT INTO achievements VALUES (?, ?) ON CONFLICT DO UPDATE SET steps = max(steps, excluded.steps)",
           {std::string(achievementId), steps});
}

std::vector<GameRecords::Score> GameRecords::BestScores(std::string_view leaderboardId) {
    const auto rows = _file.Execute("SELECT points, date FROM scores WHERE leaderboard = ? ORDER BY points DESC, rowid",
                                    {std::string(leaderboardId)});
    std::vector<Score> scores;
    for (const SqlRow& row : rows.value_or(std::vector<SqlRow>{})) {
        scores.push_back({ReadCount(row, "points", std::numeric_limits<int>::max()), row.Text("date").value_or("")});
    }
    return scores;
}

void GameRecords::AddScore(std::string_view leaderboardId, const Score& score) {
    Change("INSERT INTO scores VALUES (?, ?, ?)", {std::string(leaderboardId), score.points, score.date});
    // LIMIT -1 means no limit, so all rows after the first ten go. A new score that only equals
    // the tenth has the higher rowid and is the one dropped.
    Change("DELETE FROM scores WHERE rowid IN "
           "(SELECT rowid FROM scores WHERE leaderboard = ? ORDER BY points DESC, rowid LIMIT -1 OFFSET ?)",
           {std::string(leaderboardId), SCORES_KEPT});
}

bool GameRecords::Commit() {
    const bool failed = std::exchange(_failed, false);
    std::vector<SqlChange> changes = std::exchange(_changes, {});
    // Behind changes that wait for the disk, these must wait too.
    if (!std::exchange(_changing, false) || (!failed && !_file.ChangesWait() && _file.Execute("COMMIT"))) {
        return true;
    }
    // Nothing of the transaction may remain before the list is applied, or an addition of 2 steps
    // could count as 4.
    _file.Execute("ROLLBACK");
    return _file.Apply(std::move(changes));
}

/// Opens the transaction at the first change. After a failure SQLite may have ended it, so nothing more is written.
bool GameRecords::CanChange() {
    // The exchange marks the transaction as begun even when BEGIN fails, so that Commit still
    // finds the changes and takes the path through Apply.
    return std::exchange(_changing, true) ? !_failed : _file.Execute("BEGIN").has_value();
}

/// Also kept, so that the whole transaction can be made again.
void GameRecords::Change(std::string_view statement, std::initializer_list<SqlValue> parameters) {
    _changes.push_back({std::string(statement), parameters});
    // A failure sticks: CanChange then returns false for each later change, which is only added to
    // the list until Commit clears the flag.
    _failed = !CanChange() || !_file.Execute(statement, parameters);
}

} // namespace brisel::platform
