#include "appstructure/misc/Achievements.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/data/DataLoader.h"
#include "KVR_Vantle/social/SocialGamingManager.h"
#include "appstructure/misc/AchievementTable.h"
#include "appstructure/misc/Leaderboards.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/SaveFile.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/services/GameService.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace brisel {
namespace {

using achievement_table::Row;

constexpr std::string_view SCORE_FILE_NAME = "score";
constexpr int MAX_LIFETIME_SCORE = std::numeric_limits<std::int32_t>::max();

constexpr int MATCH_KINDS = 5;
constexpr int STUCK_BOARDS_TO_BUST = 10;
constexpr int CHAIN_REACTION_MATCHES = 5;

/// Sums of fractions drift: ten tenths come to 0.9999999999999999, which would never complete.
constexpr double COMPLETION_TOLERANCE = 1e-9;
constexpr double PERCENT = 100;

/// The achievements that follow a measure, from the easiest to the hardest.
std::vector<Row> Tiers(Achievements::Measure measure) {
    std::vector<Row> tiers;
    std::ranges::copy_if(achievement_table::ACHIEVEMENTS, std::back_inserter(tiers),
                         [measure](const Row& row) { return row.measure == measure; });
    return tiers;
}

/// Returns the saved completion in percent.
double SaveCompletion(std::string_view fileName, double fraction) {
    const double completion = fraction >= 1 - COMPLETION_TOLERANCE ? 1 : fraction;
    save_file::WriteFraction(fileName, completion);
    return completion * PERCENT;
}

/// What one tier's file says of the starred levels at the last check: the counts from `low` to `high`. Below its
/// target a tier names the count; from its target on, it says only that the tier is complete.
struct Claim {
    int low = 0;
    int high = 0;

    bool Allows(int count) const { return low <= count && count <= high; }
    bool Names(int count) const { return low == count && high == count; }
};

/// A file claims the counts for which the game would have written just what it holds. One that was never written,
/// or is damaged into anything else, claims nothing.
std::optional<Claim> ReadClaim(const Row& tier) {
    const std::string text = Global::DataLoaderRef->LoadFromTextFile(tier.file);
    for (int count = 0; count < tier.target; ++count) {
        if (save_file::HoldsFraction(text, static_cast<double>(count) / tier.target)) {
            return Claim{count, count};
        }
    }
    if (save_file::HoldsFraction(text, 1)) {
        return Claim{tier.target, AppRegistry::NUM_LEVELS};
    }
    return std::nullopt;
}

/// The starred levels at the last check, even in an earlier run. Every tier's file was written from that count, and
/// any one of them may since have been lost or damaged on its own, so the count is the one that most files allow.
/// Between equals, the one that more files name wins, since a complete tier only says "at least"; then the largest
/// that is no more than the levels starred now, or failing that the smallest. The levels starred now never overrule a
/// count that more files allow: star files may be lost, and their levels were counted already.
///
/// Two faults are beyond any rule. A file damaged into just what the game writes for another count claims that count
/// as a sound file would. And a count that only one file names is lost with that file: from the third tier's target
/// on, the hardest tier alone holds the exact count, and the others say only "at least" (so the count is then taken as
/// high as the starred levels allow, which tells too few steps rather than count old levels again).
int CountAtLastCheck(const std::vector<Row>& tiers, int starred) {
    std::vector<Claim> claims;
    for (const Row& tier : tiers) {
        if (const std::optional<Claim> claim = ReadClaim(tier)) {
            claims.push_back(*claim);
        }
    }
    // Compared in this order: more files allowing it, more naming it, within the starred levels, nearest to them.
    using Merit = std::tuple<std::ptrdiff_t, std::ptrdiff_t, bool, int>;
    std::optional<Merit> best;
    int count = 0;
    for (int candidate = 0; candidate <= AppRegistry::NUM_LEVELS; ++candidate) {
        const auto allowing =
            std::ranges::count_if(claims, [&](const Claim& claim) { return claim.Allows(candidate); });
        const auto naming = std::ranges::count_if(claims, [&](const Claim& claim) { return claim.Names(candidate); });
        const bool within = candidate <= starred;
        const Merit merit{allowing, naming, within, within ? candidate : -candidate};
        if (allowing > 0 && (!best || merit > *best)) {
            best = merit;
            count = candidate;
        }
    }
    return count;
}

template <typename Kind>
auto CountMade(const std::map<Kind, bool>& made) {
    return std::ranges::count_if(made, [](const auto& entry) { return entry.second; });
}

template <typename Kind>
void ClearMade(std::map<Kind, bool>& made) {
    for (auto& [kind, flag] : made) {
        flag = false;
    }
}

int CountPowerUpUses() {
    int total = 0;
    for (const auto& [id, uses] : Achievements::PowerUpsUsed) {
        total += uses;
    }
    return total;
}

void UnlockIf(bool earned, std::string_view id) {
    if (earned) {
        Global::SocialGamingManagerRef->QueueNewAchievement(id);
    }
}

} // namespace

platform::GameServiceCatalogue Achievements::Catalogue() {
    platform::GameServiceCatalogue catalogue;
    for (const Row& row : achievement_table::ACHIEVEMENTS) {
        const int steps = row.file.empty() ? 0 : row.target;
        catalogue.achievements.push_back(
            {std::string(row.id), std::string(row.name), std::string(row.description), steps});
    }
    for (std::size_t level = 0; level < AppRegistry::NUM_LEVELS; ++level) {
        catalogue.leaderboards.push_back(
            {std::string(Leaderboards::GetLeaderboardID(level)), "Level " + std::to_string(level + 1)});
    }
    return catalogue;
}

void Achievements::ResetAchievementStates() {
    ClearMade(MatchTypesMade);
    ClearMade(ColorMatchesMade);
    for (const std::string_view id : PowerUps::OrderValidator) {
        PowerUpsUsed[id] = 0;
    }
    NumStuckBoards = NumPuzzleRingsCollected = NumRocksDestroyed = 0;
    NumTMatches = NumLMatches = NumMatch4s = NumMatch5s = NumTotalMatches = 0;
    _checked.clear();
}

void Achievements::ResetStaticState() {
    ResetAchievementStates();
    MatchTypesMade.clear();
    ColorMatchesMade.clear();
    PowerUpsUsed.clear();
    _matchesDuringDrop = 0;
}

void Achievements::SetMatchesDuringDrop(int matches) {
    _matchesDuringDrop = matches;
    UnlockIf(matches >= CHAIN_REACTION_MATCHES, CHAIN_REACTION);
}

void Achievements::CheckAchievementProgress() {
    CheckFeats();
    CheckLevels();
    CheckCount(Measure::HEARTS, NumPuzzleRingsCollected);
    CheckCount(Measure::ROCKS, NumRocksDestroyed);
    CheckCount(Measure::T_MATCHES, NumTMatches);
    CheckCount(Measure::L_MATCHES, NumLMatches);
    CheckCount(Measure::FOURS, NumMatch4s);
    CheckCount(Measure::FIVES, NumMatch5s);
    CheckCount(Measure::POWER_UPS, CountPowerUpUses());
    CheckScore();
    CheckCount(Measure::MATCHES, NumTotalMatches);
}

double Achievements::GetAchievementCompletion(std::string_view fileName, int count, int target) {
    return SaveCompletion(fileName, save_file::ReadFraction(fileName) + static_cast<double>(count) / target);
}

void Achievements::CheckFeats() {
    UnlockIf(CountMade(MatchTypesMade) >= MATCH_KINDS, MATCH_TYPES);
    UnlockIf(CountMade(ColorMatchesMade) == std::ssize(PieceTypes), ALL_COLORS);
    UnlockIf(NumStuckBoards >= STUCK_BOARDS_TO_BUST, BOARD_BUSTER);
}

/// Starred levels are a lifetime number already, so their completion is set instead of added to.
void Achievements::CheckLevels() {
    const std::vector<Row> tiers = Tiers(Measure::LEVELS);
    const auto starred =
        static_cast<int>(std::ranges::count_if(AppRegistry::starsEarned, [](int stars) { return stars > 0; }));
    const int checked = CountAtLastCheck(tiers, starred);
    const int count = std::max(starred, checked);
    for (const Row& tier : tiers) {
        const double completion = SaveCompletion(tier.file, static_cast<double>(count) / tier.target);
        Global::SocialGamingManagerRef->QueueNewAchievementIncrement(tier.id, count - checked, completion);
    }
}

void Achievements::CheckScore() {
    const int total = UpdateLocalScore();
    for (const Row& tier : Tiers(Measure::SCORE)) {
        CheckLifetimeScore(tier.id, tier.target, total);
    }
}

void Achievements::CheckLifetimeScore(std::string_view id, int threshold, int total) {
    UnlockIf(total >= threshold, id);
}

/// Adds the new points to the lifetime score, and returns it.
int Achievements::UpdateLocalScore() {
    const std::int64_t sum = save_file::ReadCount(SCORE_FILE_NAME, MAX_LIFETIME_SCORE) +
                             TakeUnchecked(Measure::SCORE, AppRegistry::CurrentPlayer->LevelScore);
    const auto total = static_cast<int>(std::min<std::int64_t>(sum, MAX_LIFETIME_SCORE));
    save_file::WriteCount(SCORE_FILE_NAME, total);
    return total;
}

void Achievements::CheckCount(Measure measure, int levelTotal) {
    AddProgress(measure, static_cast<int>(TakeUnchecked(measure, levelTotal)));
}

void Achievements::AddProgress(Measure measure, int count) {
    for (const Row& tier : Tiers(measure)) {
        const double completion = GetAchievementCompletion(tier.file, count, tier.target);
        Global::SocialGamingManagerRef->QueueNewAchievementIncrement(tier.id, count, completion);
    }
}

/// The part of one of the level's counts that no check has added yet; from now on it counts as added.
std::int64_t Achievements::TakeUnchecked(Measure measure, std::int64_t levelTotal) {
    return std::max<std::int64_t>(levelTotal - std::exchange(_checked[measure], levelTotal), 0);
}

} // namespace brisel
