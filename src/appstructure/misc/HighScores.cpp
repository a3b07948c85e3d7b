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

    const SQLResult& stored = Execute("SELECT score FROM high_scores WHERE round='" + levelText + "'");
    if (stored.failed) {
        // The level may well have a row, which an insert would double.
        return score;
    }
    if (!stored.data) {
        Execute("INSERT INTO high_scores (round, score) VALUES (" + levelText + ", " + scoreText + ")");
        return score;
    }
    const std::int64_t best = static_cast<std::int32_t>(stored.data->front().Integer("score").value_or(0));
    if (score <= best) {
        return best;
    }
    Execute("UPDATE high_scores SET score=" + scoreText + " WHERE round=" + levelText);
    return score;
}

} // namespace brisel::high_scores
