/*
 * Keeps the best star count of each level in one file per level, mirrors it in AppRegistry, and
 * turns scores into stars. LoadStarData fills the counts but leaves the total alone, so SumStars
 * has to follow it; SaveStarData refreshes the total itself. The score checks read the current
 * player, which must exist by then.
 */
#include "appstructure/misc/StarsManager.h"

#include "appstructure/misc/Player.h"
#include "appstructure/misc/SaveFile.h"
#include "appstructure/repositories/AppRegistry.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <utility>

namespace brisel {
namespace {

/// The threshold of each star count, in percent of the level's `STAR_TARGET`.
constexpr std::array<int, StarsManager::MAX_STARS + 1> THRESHOLD_PERCENT{100, 100, 125, 165};

std::string StarFileName(int level) {
    return "stars" + std::to_string(level) + ".vrq2";
}

bool IsLevel(int level) {
    return level >= 0 && level < AppRegistry::NUM_LEVELS;
}

bool IsStarCount(int stars) {
    return stars >= 0 && stars <= StarsManager::MAX_STARS;
}

} // namespace

void StarsManager::LoadStarData() {
    for (int level = 0; level < AppRegistry::NUM_LEVELS; ++level) {
        AppRegistry::starsEarned[level] = save_file::ReadCount(StarFileName(level), MAX_STARS);
    }
}

void StarsManager::SumStars() {
    AppRegistry::totalStarsEarned = std::reduce(AppRegistry::starsEarned.begin(), AppRegistry::starsEarned.end());
}

void StarsManager::SaveStarData(int level, int stars) {
    if (!IsLevel(level) || !IsStarCount(stars)) {
        return;
    }
    const std::string file = StarFileName(level);
    // Only a result above the one on file is written, so replaying a level badly costs no stars.
    if (stars > save_file::ReadCount(file, MAX_STARS)) {
        save_file::WriteCount(file, stars);
    } else {
        save_file::CreateIfMissing(file);
    }
    AppRegistry::starsEarned[level] = std::max(AppRegistry::starsEarned[level], stars);
    SumStars();
}

int StarsManager::GetTargetScore(int stars, int level) {
    if (level == CURRENT_LEVEL) {
        level = static_cast<int>(AppRegistry::CurrentPlayer->CurrentLevel);
    }
    if (!IsLevel(level) || !IsStarCount(stars)) {
        return -1;
    }
    // Multiplying before dividing keeps the percentage in whole numbers: a target of 1001 gives
    // 1251 for two stars.
    return AppRegistry::STAR_TARGET[level] * THRESHOLD_PERCENT[stars] / 100;
}

int StarsManager::StarsForLevelScore() {
    // Scores are whole, so the fraction that a target has lost cannot change the comparison.
    int stars = MAX_STARS;
    // Counts down, so the first threshold beaten is the highest. With a target of 1000, a score of
    // 1250 only ties the two-star mark and earns one star; 1251 earns two.
    while (stars > 0 && std::cmp_less_equal(AppRegistry::CurrentPlayer->LevelScore, GetTargetScore(stars))) {
        --stars;
    }
    return stars;
}

bool StarsManager::IsNewThreeStarScore() {
    // Has to be asked before SaveStarData records the result, which raises the stored count to
    // three and makes the answer false.
    return StarsForLevelScore() == MAX_STARS &&
           AppRegistry::starsEarned[AppRegistry::CurrentPlayer->CurrentLevel] < MAX_STARS;
}

} // namespace brisel
