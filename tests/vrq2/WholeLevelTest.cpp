// Levels won, lost and left on the boards that the game deals.

#include "vrq2/GameStateFixture.h"

#include "vrq2/BriselManager.h"
#include "vrq2/core/LinePatterns.h"
#include "vrq2/data/FirstPlay.h"

namespace brisel {
namespace {

// One case of the suite: the level to open and the result that ends the test, with a name for the
// report.
struct Outcome {
    const char* name;
    int level;
    bool won;
};

// Plays whole levels by reading the game's static grids and dragging pieces. The dealt boards are
// random, so the player only leans towards a result and the test repeats games until it comes.
class WholeLevel : public GameStateFixture, public testing::WithParamInterface<Outcome> {
protected:
    /// How far a swap into that cell is from helping: beneath a heart or beside a rock is best, and else low.
    static int DistanceFromGoal(Cell cell) {
        // Without a goal in reach the row decides: row 8 gives 92 and row 0 gives 100, so low
        // moves win. A goal is at most 16 steps away on a 9 by 9 board and beats any of these.
        int best = 100 - cell.row;
        for (const Cell goal : ALL_CELLS) {
            const int across = std::abs(goal.column - cell.column);
            if (GameRegistry::PieceTypeGrid[goal] == MatchPieceType::LOCKED) {
                // A rock counts steps in both directions: from {5, 4} to a rock at {5, 2} is 2. A
                // heart counts columns only, and only for cells below it, since clearing there
                // lets it sink: {6, 5} under a heart at {2, 4} is 1.
                best = std::min(best, across + std::abs(goal.row - cell.row));
            } else if (GameRegistry::PieceTypeGrid[goal] == MatchPieceType::PUZZLE && cell.row > goal.row) {
                best = std::min(best, across);
            }
        }
        return best;
    }

    void PlayGoodMove() {
        // The found move is the starting point and the fallback. value() throws when there is
        // none, so a move must exist on the board at this point.
        board::Move best = board::FindMove().value();
        for (const Cell from : ALL_CELLS) {
            for (const Cell step : NEIGHBOUR_STEPS) {
                const Cell to = from + step;
                // The bounds check has to come first, as the later conditions index the grid with
                // this cell. The strict comparison keeps the earlier move on a tie.
                if (to.IsOnBoard() && IsColor(GameRegistry::PieceTypeGrid[to]) &&
                    MoveMakesLine(GameRegistry::PieceTypeGrid, from, step) &&
                    DistanceFromGoal(to) < DistanceFromGoal(best.to)) {
                    best = {from, to};
                }
            }
        }
        board::Drag(game, best.from, best.to);
        board::Settle(game);
    }

    // To lose, a timed level is simply waited out, but a level with limited moves ends only when
    // they are spent, so any move at hand is played.
    void PlayToTheResults(bool tryToWin) {
        while (!Clock().Complete()) {
            if (tryToWin) {
                PlayGoodMove();
            } else if (GameRegistry::TimerMode == TimerModes::MOVES) {
                board::PlayMove(game);
            } else {
                game.Wait(1);
            }
        }
        // A three-star score brings the chest before the results, so either popup may be the first
        // to appear.
        ASSERT_TRUE(game.WaitUntil([] { return ResultsShown() || ChestsShown(); }));
        menus::OpenChests(game);
        menus::AwaitResults(game);
    }
};

TEST_P(WholeLevel, IsPlayedToItsResults) {
    const auto [name, level, toWin] = GetParam();
    // The pieces fall as they will, so it may take a few games to get the result that is wanted.
    for (int attempt = 0; attempt < 30; ++attempt) {
        // An unwanted win in an earlier attempt unlocks the next level, and a later loss would
        // then save level + 1 where level is expected.
        AppRegistry::LevelsUnlocked.at(level + 1) = false;
        Play(level);
        PlayToTheResults(toWin);

        // Only a won board leaves the screen.
        const bool won = GameRegistry::PieceGrid[0][0] == nullptr;
        EXPECT_EQ(game.ShowsPicture(AppAssetStore::popup_results_success), won);
        EXPECT_EQ(game.ShowsPicture(AppAssetStore::popup_results_tryAgain), !won);
        EXPECT_EQ(game.SavedFile("savedata.vrq"), std::to_string(won ? level + 1 : level));
        EXPECT_FALSE(game.Sounds().IsPlaying(GameAssetStore::music_game_theme));
        if (won == toWin) {
            return;
        }
        // The next attempt opens its level from the menu, so the results must be closed first.
        game.TapPicture(AppAssetStore::popup_results_button_goToMenu);
    }
    FAIL() << "No game ended that way.";
}

INSTANTIATE_TEST_SUITE_P(EveryGoalAndLimit, WholeLevel,
                         testing::Values(Outcome{"ScoreInTimeWon", 0, true}, Outcome{"ScoreInTimeLost", 0, false},
                                         Outcome{"MeteorsInTimeWon", 1, true}, Outcome{"MeteorsInTimeLost", 1, false},
                                         Outcome{"HeartsInTimeWon", 2, true}, Outcome{"HeartsInTimeLost", 2, false},
                                         Outcome{"ScoreInMovesWon", 6, true}, Outcome{"ScoreInMovesLost", 91, false},
                                         Outcome{"MeteorsInMovesWon", 7, true},
                                         Outcome{"MeteorsInMovesLost", 54, false}, Outcome{"HeartsInMovesWon", 8, true},
                                         Outcome{"HeartsInMovesLost", 90, false}),
                         [](const auto& test) { return test.param.name; });

// Leaves levels at awkward moments and compares the title and the next level with counts taken
// during one ordinary visit. Objects, listeners, tweens or sounds left behind show up as a
// difference.
class LeavingALevel : public GameStateFixture {
protected:
    LeavingALevel() {
        // The first level of a run builds the game state, some of whose subscriptions are for good.
        Play(TIMED_LEVEL);
        _objectsInLevel = game.ObjectCount();
        _listenersInLevel = game.ListenerCount();
        LeaveLevel();
        _objectsAtTitle = game.ObjectCount();
        _listenersAtTitle = game.ListenerCount();
        // The power-up tests need something to fire, and nine of each outlast the levels that one
        // test plays.
        GiveStock({9, 9, 9, 9});
    }

    /// Leaves the level as it stands, and looks for traces of it on the title and in the next level.
    void LeaveAndExpectNoTrace() {
        LeaveLevel();
        EXPECT_EQ(game.ObjectCount(), _objectsAtTitle);
        EXPECT_EQ(game.ListenerCount(), _listenersAtTitle);
        EXPECT_EQ(game.GetRuntime().Tweens().RunningCount(), 0);
        EXPECT_FALSE(game.Sounds().IsPlaying(GameAssetStore::music_game_theme));
        EXPECT_FALSE(game.Sounds().IsPlaying(GameAssetStore::sfx_time_bonus));
        // A level that is left early must record no progress, even if its goal has been reached.
        EXPECT_EQ(game.SavedFile("savedata.vrq"), std::nullopt);
        // A test may have cleared a first-play flag, and the level opened next must not be held up
        // by its help.
        menus::SkipTutorials();
        ExpectACleanLevel();
    }

    void ExpectACleanLevel() {
        Play(TIMED_LEVEL);
        // The first count included the chest icon, which leaves with the first level.
        EXPECT_EQ(game.ObjectCount(), _objectsInLevel - 1);
        EXPECT_EQ(game.ListenerCount(), _listenersInLevel);
        // Gives a delayed effect of the abandoned level time to strike; it would show in the
        // score.
        game.Wait(1);
        EXPECT_EQ(Score(), 0);
        StartSmallMatch();
        game.Frames(10);
        // Exactly 150 means that the match was scored once; a leftover listener scoring it too
        // would make it 300.
        EXPECT_EQ(Score(), 150);
        board::Settle(game);
        LeaveLevel();
    }

private:
    std::size_t _objectsInLevel = 0;
    std::size_t _listenersInLevel = 0;
    std::size_t _objectsAtTitle = 0;
    std::size_t _listenersAtTitle = 0;
};

TEST_F(LeavingALevel, DuringTheFirstFallOrTheHeartZoom) {
    for (const int frames : {0, 30, 64, 80}) {
        SCOPED_TRACE(frames);
        // Play() would wait for the fall to end, so the level is only opened and the frames are
        // counted from there. With 0 it is left at once.
        menus::OpenLevel(game, 8);
        game.Frames(frames);
        LeaveAndExpectNoTrace();
    }
}

TEST_F(LeavingALevel, AtEveryStageOfAMove) {
    for (const int frames : {0, 5, 10, 25, 40}) {
        SCOPED_TRACE(frames);
        Play(MOVES_LEVEL);
        // The match takes one of the three, which raises "2 MOVES LEFT" while the move is under
        // way.
        Clock().SetTimeRemaining(3); // for the banner
        StartSmallMatch();
        game.Frames(frames);
        LeaveAndExpectNoTrace();
    }
}

TEST_F(LeavingALevel, WithAPieceHeldOrBouncing) {
    Play(TIMED_LEVEL);
    // The 1 keeps this press apart from the taps that leave the level, so the piece is still held
    // when its level goes. The release further down then arrives with no level to receive it.
    game.Press(board::CenterOf({4, 4}), 1);
    LeaveAndExpectNoTrace();
    game.Release({0, 0}, 1);

    Play(TIMED_LEVEL);
    board::Set({"RR.R.....", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
                "........."});
    // The swap makes no line, so the level is left while the two pieces are on their way back.
    board::Drag(game, {4, 4}, {4, 5});
    LeaveAndExpectNoTrace();
}

TEST_F(LeavingALevel, WithAPowerUpAimedOrAtWork) {
    Play(TIMED_LEVEL);
    TapButton(EXTEND);
    // Extend play is already at work when plasma is chosen, so one visit covers both a running
    // effect and a pending aim.
    TapButton(PLASMA);
    LeaveAndExpectNoTrace();

    for (const Slot slot : {DESTROYER, LIGHTNING, PLASMA}) {
        Play(TIMED_LEVEL);
        Fire(slot, {4, 4});
        LeaveAndExpectNoTrace();
    }
}

TEST_F(LeavingALevel, DuringTheFinalDropOrTheBonusCount) {
    // The score meets the target at once, and the waits then fall at different points between the
    // win and the results.
    for (const double seconds : {0.3, 1.5, 2.8, 4.5}) {
        SCOPED_TRACE(seconds);
        Play(0);
        Score() = AppRegistry::LEVEL_TARGET[0];
        game.Wait(seconds);
        // Guards the chosen times: had the sequence already finished, leaving would test nothing
        // of it.
        ASSERT_TRUE(GameRegistry::GameBusy);
        LeaveAndExpectNoTrace();
    }
}

TEST_F(LeavingALevel, UnderEachTutorial) {
    const std::pair<FirstPlay, int> tutorials[] = {{first_play::CLASSIC, 0},
                                                   {first_play::SPACE, 1},
                                                   {first_play::PUZZLE, 2},
                                                   {first_play::POWERUP_HELP, 5},
                                                   {first_play::MOVE_MODE, 6}};
    for (const auto& [first, level] : tutorials) {
        SCOPED_TRACE(first.markerFile);
        first.played = false;
        Play(level);
        // The help for limited moves comes after the first match, while the other four are up as
        // soon as the board is ready.
        if (level == AppRegistry::MOVE_TUTORIAL_LEVEL) {
            PlaySmallMatch();
            game.Frames();
            ASSERT_TRUE(game.ShowsPicture(GameAssetStore::game_move_help));
        } else {
            ASSERT_TRUE(board::Get().HelpBitmapActive());
        }
        LeaveAndExpectNoTrace();
        // The marker belongs to a finished level, so a tutorial that was cut short must not leave
        // one.
        EXPECT_EQ(game.SavedFile(first.markerFile), std::nullopt);
    }
}

} // namespace
} // namespace brisel
