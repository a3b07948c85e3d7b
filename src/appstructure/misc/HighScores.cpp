#include "appstructure/misc/HighScores.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/DataLoader.h"
#include "KVR_Vantle/data/sqlite/SQLiteManager.h"
#include "appstructure/repositories/AppRegistry.h"

#include <string>

namespace brisel::high_scores {

namespace {

const SQLResult& Execute(const std::string& statement) {
    Global::SQLiteManagerRef->ExecuteQuery(AppRegistry::HIGH_SCORES_DB_PATH, statement);
    return Global::SQLiteManagerRef->Result();
}

/// With a table of that name but other columns, no score could ever be kept again.
bool HasForeignTable() {
    const SQLResult& table = Execute("SELECT group_concat(name) AS columns FROM pragma_table_info('high_scores')");
    const std::optional<std::string> columns = table.data ? table.data->front().Text("columns") : std::nullopt;
    return columns && columns != "round,score";
}

/// Read as a signed 32-bit number; nothing when the level has no row, or it cannot be read.
std::optional<std::int64_t> StoredBest(const std::string& levelText) {
    const SQLResult& stored = Execute("SELECT score FROM high_scores WHERE round='" + levelText + "'");
    if (!stored.data) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(stored.data->front().Integer("score").value_or(0));
}

} // namespace

void Open() {
    Global::SQLiteManagerRef->Open(DataLoader::StorageDirectory(), AppRegistry::HIGH_SCORES_DB_PATH);
    if (HasForeignTable()) {
        Global::SQLiteManagerRef->StartAnew(AppRegistry::HIGH_SCORES_DB_PATH);
    }
    Execute("CREATE TABLE IF NOT EXISTS 'high_scores' (round int,score int)");
}

std::int64_t Record(std::uint32_t level, std::uint32_t score) {
    const std::string levelText = std::to_string(level);
    const std::string scoreText = std::to_string(score);

    const std::optional<std::int64_t> best = StoredBest(levelText);
    if (best >= score) {
        return *best;
    }
    // Each statement means the same whenever it lands, since one that the disk refused lands later, and the row that
    // it makes may not be there to read meanwhile: the greater score stays, and a level never has two rows.
    Execute("INSERT INTO high_scores (round, score) SELECT " + levelText + ", " + scoreText +
            " WHERE NOT EXISTS (SELECT * FROM high_scores WHERE round=" + levelText + ")");
    // A stored score that is no whole number of 32 bits is replaced.
    Execute("UPDATE high_scores SET score=" + scoreText + " WHERE round=" + levelText +
            " AND NOT (typeof(score)='integer' AND score BETWEEN -2147483648 AND 2147483647 AND score>=" + scoreText +
            ")");
    return score;
}

} // namespace brisel::high_scores
