#pragma once

#include "KVR_Vantle/util/StaticClass.h"
#include "vrq2/enum/MatchPieceType.h"
#include "vrq2/enum/MatchType.h"

#include <cstdint>
#include <map>
#include <string_view>

namespace brisel {

namespace platform {
struct GameServiceCatalogue;
}

/// Counts what happens in a level, turns it into lifetime progress, and queues the result for the game service.
/// AchievementTable.h says what each achievement is called and what earns it.
class Achievements {
public:
    STATIC_CLASS(Achievements, "The Achievements should not be instantiated.");

    /// The lifetime total that an achievement follows. A `FEAT` follows none: it is earned at a stroke.
    enum class Measure {
        FEAT,
        POWER_UPS,
        MATCHES,
        HEARTS,
        LEVELS,
        SCORE,
        L_MATCHES,
        T_MATCHES,
        FOURS,
        FIVES,
        ROCKS,
        PRIZES
    };

    /// Every achievement and leaderboard, as registered with the game service.
    static platform::GameServiceCatalogue Catalogue();

    /// Starts the counts of a new level.
    static void ResetAchievementStates();
    /// Saves and queues what has been played since the last check, so it may run any number of times in a level.
    static void CheckAchievementProgress();
    /// Saves and queues the progress for prizes claimed in the daily challenge.
    static void AddClaimedPrizes(int count) { AddProgress(Measure::PRIZES, count); }
    /// Adds count / target to the completion kept in the file, and returns the new completion in percent.
    static double GetAchievementCompletion(std::string_view fileName, int count, int target);

    // The present level's counts, which the board keeps up.

    static inline std::map<MatchType, bool> MatchTypesMade;
    static inline std::map<MatchPieceType, bool> ColorMatchesMade;
    static inline std::map<std::string_view, int> PowerUpsUsed; ///< Keyed by the ids of `PowerUps`.
    static inline int NumStuckBoards = 0;
    static inline int NumPuzzleRingsCollected = 0;
    static inline int NumRocksDestroyed = 0;
    static inline int NumTMatches = 0;
    static inline int NumLMatches = 0;
    static inline int NumMatch4s = 0;
    static inline int NumMatch5s = 0;
    static inline int NumTotalMatches = 0;

    /// The matches in the cascade of the last swap, counted from -1.
    static int MatchesDuringDrop() { return _matchesDuringDrop; }
    /// A long enough cascade earns `CHAIN_REACTION` on the spot.
    static void SetMatchesDuringDrop(int matches);

    /// Back to the state of a fresh process, for a program that runs the application more than once.
    static void ResetStaticState();

    // The ids on the game service, the same on both platforms.

    static constexpr std::string_view POWERUPS_1 = "brisel.powerups_1";
    static constexpr std::string_view POWERUPS_2 = "brisel.powerups_2";
    static constexpr std::string_view POWERUPS_3 = "brisel.powerups_3";
    static constexpr std::string_view POWERUPS_4 = "brisel.powerups_4";
    static constexpr std::string_view MATCHES_1 = "brisel.matches_1";
    static constexpr std::string_view MATCHES_2 = "brisel.matches_2";
    static constexpr std::string_view MATCHES_3 = "brisel.matches_3";
    static constexpr std::string_view MATCHES_4 = "brisel.matches_4";
    static constexpr std::string_view PUZZLE_1 = "brisel.puzzle_1";
    static constexpr std::string_view PUZZLE_2 = "brisel.puzzle_2";
    static constexpr std::string_view PUZZLE_3 = "brisel.puzzle_3";
    static constexpr std::string_view PUZZLE_4 = "brisel.puzzle_4";
    static constexpr std::string_view LEVELS_1 = "brisel.levels_1";
    static constexpr std::string_view LEVELS_2 = "brisel.levels_2";
    static constexpr std::string_view LEVELS_3 = "brisel.levels_3";
    static constexpr std::string_view LEVELS_4 = "brisel.levels_4";
    static constexpr std::string_view SCORE_1 = "brisel.score_1";
    static constexpr std::string_view SCORE_2 = "brisel.score_2";
    static constexpr std::string_view SCORE_3 = "brisel.score_3";
    static constexpr std::string_view SCORE_4 = "brisel.score_4";
    static constexpr std::string_view MATCH_L_1 = "brisel.match_l_1";
    static constexpr std::string_view MATCH_L_2 = "brisel.match_l_2";
    static constexpr std::string_view MATCH_L_3 = "brisel.match_l_3";
    static constexpr std::string_view MATCH_L_4 = "brisel.match_l_4";
    static constexpr std::string_view MATCH_T_1 = "brisel.match_t_1";
    static constexpr std::string_view MATCH_T_2 = "brisel.match_t_2";
    static constexpr std::string_view MATCH_T_3 = "brisel.match_t_3";
    static constexpr std::string_view MATCH_T_4 = "brisel.match_t_4";
    static constexpr std::string_view MATCH_4_1 = "brisel.match_4_1";
    static constexpr std::string_view MATCH_4_2 = "brisel.match_4_2";
    static constexpr std::string_view MATCH_4_3 = "brisel.match_4_3";
    static constexpr std::string_view MATCH_4_4 = "brisel.match_4_4";
    static constexpr std::string_view MATCH_5_1 = "brisel.match_5_1";
    static constexpr std::string_view MATCH_5_2 = "brisel.match_5_2";
    static constexpr std::string_view MATCH_5_3 = "brisel.match_5_3";
    static constexpr std::string_view MATCH_5_4 = "brisel.match_5_4";
    static constexpr std::string_view ROCKS_1 = "brisel.rocks_1";
    static constexpr std::string_view ROCKS_2 = "brisel.rocks_2";
    static constexpr std::string_view ROCKS_3 = "brisel.rocks_3";
    static constexpr std::string_view ROCKS_4 = "brisel.rocks_4";
    static constexpr std::string_view MATCH_TYPES = "brisel.match_types";
    static constexpr std::string_view CHAIN_REACTION = "brisel.chain_reaction";
    static constexpr std::string_view QUICKDRAW = "brisel.quickdraw";
    static constexpr std::string_view RING_IN_ONE = "brisel.ring_in_one";
    static constexpr std::string_view NICK_OF_TIME = "brisel.nick_of_time";
    static constexpr std::string_view ALL_COLORS = "brisel.all_colors";
    static constexpr std::string_view BOARD_BUSTER = "brisel.board_buster";
    static constexpr std::string_view PRIZE_PUPIL = "brisel.prize_pupil";
    static constexpr std::string_view ALL_THAT_GLITTERS = "brisel.all_that_glitters";
    static constexpr std::string_view AWESOME_DUDES = "brisel.awesome_dudes";

private:
    static void CheckFeats();
    static void CheckLevels();
    static void CheckScore();
    static void CheckLifetimeScore(std::string_view id, int threshold, int total);
    static int UpdateLocalScore();
    static void CheckCount(Measure measure, int levelTotal);
    static void AddProgress(Measure measure, int count);
    static std::int64_t TakeUnchecked(Measure measure, std::int64_t levelTotal);

    static inline int _matchesDuringDrop = 0;
    /// How much of the present level's counts earlier checks have already added.
    static inline std::map<Measure, std::int64_t> _checked;
};

} // namespace brisel
