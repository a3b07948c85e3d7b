#pragma once

#include "KVR_Vantle/util/StaticClass.h"

namespace brisel {

/// What a cleared cell is worth: the base score times the multiplier of whatever cleared it.
class ScoreValues {
public:
    STATIC_CLASS(ScoreValues, "ScoreValues should not be instantiated.");

    static constexpr int BASE_SCORE = 50;

    static constexpr int MATCH_THREE_MULTIPLIER = 1;
    static constexpr int MATCH_FOUR_MULTIPLIER = 2;
    /// Also for Almighty Lightning and for the cross that a line of five clears.
    static constexpr int BIG_T_MULTIPLIER = 5;
    static constexpr int L_MULTIPLIER = 6;
    /// Also for the pieces broken out of a stuck board.
    static constexpr int JEWEL_DESTROYER_MULTIPLIER = 2;
    static constexpr int PLASMA_BURST__MULTIPLIER = 5; // NOLINT(bugprone-reserved-identifier)

    // No rule uses the rest, and no match grants time or moves.
    static constexpr int MATCH_FIVE_MULTIPLIER = 3;
    static constexpr int SMALL_T_MULTIPLIER = 4;
    static constexpr int ALMIGHTY_LIGHTNING_MULTIPLIER = 5;
    static constexpr int BOARD_BREAKER_MULTIPLIER = 8;
    static constexpr int M3_TIME_BONUS = 0, M4_TIME_BONUS = 0, M5_TIME_BONUS = 0;
    static constexpr int L_TIME_BONUS = 0, BIG_T_TIME_BONUS = 0, SMALL_T_TIME_BONUS = 0;
    static constexpr int M3_MOVE_BONUS = 0, M4_MOVE_BONUS = 0, M5_MOVE_BONUS = 0;
    static constexpr int L_MOVE_BONUS = 0, BIG_T_MOVE_BONUS = 0, SMALL_T_MOVE_BONUS = 0;
};

} // namespace brisel
