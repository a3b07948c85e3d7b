/*
 * Finds a level's leaderboard id by indexing a table, so the level must lie within that table.
 */
#include "appstructure/misc/Leaderboards.h"

#include "appstructure/misc/AchievementTable.h"

namespace brisel {

std::string_view Leaderboards::GetLeaderboardID(std::size_t level) {
    return achievement_table::LEADERBOARD_IDS[level];
}

} // namespace brisel
