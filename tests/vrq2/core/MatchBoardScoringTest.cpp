/*
 * Checks what happens after a level is won: the pieces leave, `GameState` becomes `SCORING`, and
 * what is left on the clock is paid into the score in thirty ticks before the board is free again.
 * `Win` sets the clock and the score directly, so the bonus can be measured without any play. The
 * rock tests win with a real move instead, to include the cost of that move.
 */
#include "vrq2/BoardTest.h"

namespace brisel {
namespace {

class MatchBoardScoringTest : public BoardTest {
protected:
    /// Reaches a score level's target with that much on the clock, and waits until the pieces have gone.
    void Win(int level, double left) {
        Play(level);
        // The clock is set first, because reaching the target ends the level.
        GameRegistry::Clock->SetTimeRemaining(left);
        Score() = AppRegistry::LEVEL_TARGET[level];
        FramesUntil([] { return GameRegistry::GameState == GameStates::SCORING; });
    }

    bool SoundPlays() { return game.Sounds().IsPlaying(GameAssetStore::sfx_time_bonus); }
};

TEST_F(MatchBoardScoringTest, WhatIsLeftOnTheClockIsCountedInThirtyEqualTicks) {
    struct Case {
        int level;
        double left;
        std::uint32_t tick;
    };
    // A tick is worth what is left times 500 / 30, with the fraction dropped: 10 gives 166, 12.5
    // gives 208.
    for (const auto [level, left, tick] : {Case{SCORE_LEVEL, 10, 166},
                                           {SCORE_LEVEL, 3, 50},
                                           {SCORE_LEVEL, 5, 83},
                                           {SCORE_LEVEL, 30, 500},
                                           {TIMED_SCORE_LEVEL, 12.5, 208}}) {
        SCOPED_TRACE(left);
        Win(level, left);
        for (int ticks = 1; ticks <= 30; ++ticks) {
            const std::uint32_t before = Score();
            // The first tick comes after 59 or 60 frames, the others 3 or 4 frames apart.
            EXPECT_NEAR(FramesUntil([&] { return Score() != before; }), ticks == 1 ? 59.5 : 3.5, 0.5);
            ASSERT_EQ(Score() - before, tick);
            EXPECT_NEAR(Clock(), left - left * ticks / 30, 1e-9);
            EXPECT_TRUE(game.ShowsText(std::to_string(Score())));
        }
        EXPECT_TRUE(GameRegistry::Clock->Complete());
        EXPECT_TRUE(SoundPlays());
        EXPECT_LE(FramesUntil([&] { return !SoundPlays(); }), 4);
        EXPECT_NEAR(FramesUntil([] { return !GameRegistry::GameBusy; }), 90.5, 0.5);
        // The dropped fractions are not made up at the end: with 10 left, the bonus is 30 * 166 =
        // 4980, not 5000.
        EXPECT_EQ(Score(), AppRegistry::LEVEL_TARGET[level] + 30 * tick);
    }
    EXPECT_EQ(game.Sounds().TimesPlayed(GameAssetStore::sfx_time_bonus), 5);
}

TEST_F(MatchBoardScoringTest, TheMoveThatBreaksTheLastRockLeavesItsMovesToBeCounted) {
    struct Case {
        double movesBefore;
        std::uint32_t tick;
    };
    // The level's own 30 moves, and a game with 11 left.
    for (const auto [movesBefore, tick] : {Case{30, 483}, {11, 166}}) {
        SCOPED_TRACE(movesBefore);
        Play(ROCK_LEVEL, Patch({8, 0}, {"1.......#"}));
        // The red piece in column 3 moves left and completes columns 0 to 2 of row 7. The line
        // lies above the only rock, at the left end of row 8.
        board::Set(Patch({7, 0}, {"RR.R", "1.......#"}));
        ASSERT_EQ(Clock(), 30);
        GameRegistry::Clock->SetTimeRemaining(movesBefore);
        board::Drag(game, {7, 3}, {7, 2});

        FramesUntil([] { return GameRegistry::GameState == GameStates::SCORING; });
        // The winning move is paid for before the count: 30 becomes 29, worth 483 a tick, and 11
        // becomes 10, worth 166.
        EXPECT_EQ(Clock(), movesBefore - 1);
        const std::uint32_t won = Score();
        // The line brings 150 points, and pieces that fall afterwards may add more.
        EXPECT_GE(won, 150U);
        for (int ticks = 1; ticks <= 30; ++ticks) {
            const std::uint32_t before = Score();
            FramesUntil([&] { return Score() != before; });
            ASSERT_EQ(Score() - before, tick);
        }
        FramesUntil([] { return !GameRegistry::GameBusy; });
        EXPECT_TRUE(GameRegistry::Clock->Complete());
        EXPECT_EQ(Score(), won + 30 * tick);
        EXPECT_TRUE(game.ShowsText(std::to_string(won + 30 * tick)));
    }
}

TEST_F(MatchBoardScoringTest, AnEmptyClockIsNotCounted) {
    Win(SCORE_LEVEL, 0);
    // The wait before the first tick is the same, but the level then ends at once, without ticks
    // or sound.
    EXPECT_NEAR(FramesUntil([] { return !GameRegistry::GameBusy; }), 59.5, 0.5);
    EXPECT_EQ(Score(), AppRegistry::LEVEL_TARGET[SCORE_LEVEL]);
    EXPECT_EQ(game.Sounds().TimesPlayed(GameAssetStore::sfx_time_bonus), 0);
}

TEST_F(MatchBoardScoringTest, AWinWithinTheLastSecondIsInTheNickOfTime) {
    // The win that comes too early is tried first, because an achievement already earned would
    // hide a wrong one. Exactly one second still counts.
    Win(TIMED_SCORE_LEVEL, 1.2);
    EXPECT_FALSE(Earned(Achievements::NICK_OF_TIME));
    Win(TIMED_SCORE_LEVEL, 1);
    EXPECT_TRUE(Earned(Achievements::NICK_OF_TIME));
}

TEST_F(MatchBoardScoringTest, TheLastRockWinsItsLevelAndEveryPieceLeavesTheScreen) {
    Play(ROCK_LEVEL, Patch({8, 0}, {"1.......#"}));
    board::Set(Patch({7, 0}, {"RR.R", "1.......#"}));
    board::Swap(game, {7, 3}, {7, 2});
    EXPECT_EQ(Achievements::NumRocksDestroyed, 1);

    FramesUntil([] { return GameRegistry::GameState == GameStates::SCORING; });
    // All 81 cells of the nine by nine board have to be empty, the walls included.
    EXPECT_EQ(Count(board::Read(), " "), 81);
    EXPECT_FALSE(game.ShowsPicture(GameAssetStore::blocker) || game.ShowsPicture(GameAssetStore::game_piece_green));
}

} // namespace
} // namespace brisel
