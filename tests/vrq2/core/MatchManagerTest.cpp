/*
 * Checks what clearing pieces does to the score, the marks, the hit points of rocks and the
 * progress of the daily challenge. A test deals a board, sets off the clearing with a swap, with
 * Resolve or with a power-up from the toolbar, and looks at the result while the cleared pieces
 * are still marked and in place. The expected scores follow from a fixed value per cell, which
 * depends on the shape or power-up.
 */
#include "vrq2/core/MatchManager.h"

#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/popups/PrizePopup.h"
#include "platform/display/TextField.h"
#include "vrq2/BoardTest.h"
#include "vrq2/core/MatchFinder.h"

namespace brisel {
namespace {

class MatchManagerTest : public BoardTest {
protected:
    /// Starts a level afresh with that board, and with gems as the daily challenge.
    void Deal(const board::Rows& rows) {
        Play(SCORE_LEVEL);
        board::Set(rows);
        // The progress is emptied after the level has started, so it counts only what the test
        // itself clears.
        AppRegistry::dailyPrize = PrizePopup::PIECES;
        AppRegistry::prizeProgress = {};
    }

    /// Resolves the lines on the board, as if they had just fallen into place.
    static void Resolve() {
        GameRegistry::GameBusy = true;
        // Only the count is passed on; the records themselves travel in GameRegistry::Matches.
        MatchManager::ProcessAllMatches(MatchFinder::FindAllMatches());
    }

    // Uses a power-up the way a player does, by tapping its button and then a cell. The count is
    // written straight to the player, so the toolbar is refreshed before the tap. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void Fire(std::string_view powerUp, Cell target) {
        PowerUpContainer& toolbar = *AppRegistry::PowerUpContainerRef;
        AppRegistry::CurrentPlayer->PowerUpCounts[powerUp] = 1;
        toolbar.RefreshPowerUpCounts();
        game.Tap(*toolbar.GetPowerupButton(toolbar.IndexOf(powerUp)));
        game.Tap(board::CenterOf(target));
        ASSERT_EQ(AppRegistry::CurrentPlayer->PowerUpCounts[powerUp], 0);
    }

    static int PiecesReported() { return AppRegistry::prizeProgress[PrizePopup::PIECES]; }
    int TextsShowing(const std::string& text) { return static_cast<int>(std::ranges::count(game.Texts(), text)); }
};

TEST_F(MatchManagerTest, EachShapeClearsAndScoresItsCells) {
    struct Case {
        MatchType type;
        /// Drawn from (3,2) on. Its top piece is dragged down into the centre of the board.
        std::vector<std::string> patch;
        std::uint32_t points;
        int cells;
        /// Two opposite corners of what is cleared.
        std::array<Cell, 2> reach;
        std::string_view sound;
    };
    // A three scores 50 for each of its own cells. A four clears its row, 9 cells at 100. A five
    // or a big T clears a row and a column, 9 + 9 - 1 = 17 cells at 250. An L clears its 3 by 3
    // block at 300 a cell.
    const std::vector<Case> cases = {
        {MatchType::M3, {"..R", "RR."}, 150, 3, {{{4, 2}, {4, 4}}}, GameAssetStore::sfx_match_3},
        {MatchType::M4, {"..R", "RR.R"}, 900, 9, {{{4, 0}, {4, 8}}}, GameAssetStore::sfx_match_4},
        {MatchType::M5, {"..R", "RR.RR"}, 17 * 250, 17, {{{0, 4}, {4, 8}}}, GameAssetStore::sfx_match_5},
        {MatchType::BIG_T,
         {"..R", ".R.R", "..R", "..R"},
         17 * 250,
         17,
         {{{4, 0}, {8, 4}}},
         GameAssetStore::sfx_match_5},
        {MatchType::L,
         {"..R", "...RR", "..R", "..R"},
         2700,
         9,
         {{{4, 4}, {6, 6}}},
         GameAssetStore::sfx_powerup_plasmaBurst},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(testing::PrintToString(shape.patch));
        Deal(Patch({3, 2}, shape.patch));
        // The five and the T share a sound, so the plays are compared with the count before the
        // swap.
        const int soundsBefore = game.Sounds().TimesPlayed(shape.sound);
        board::Swap(game, {3, 4}, {4, 4});

        EXPECT_EQ(Score(), shape.points);
        EXPECT_EQ(TextsShowing(std::to_string(shape.points)), 2) << "in the HUD, and rising from the board";
        EXPECT_EQ(CountMarked(), shape.cells);
        EXPECT_TRUE(board::PieceAt(shape.reach[0]).ToBeRemoved() && board::PieceAt(shape.reach[1]).ToBeRemoved());
        EXPECT_EQ(PiecesReported(), shape.cells);
        EXPECT_EQ(game.Sounds().TimesPlayed(shape.sound), soundsBefore + 1);
        EXPECT_TRUE(Achievements::MatchTypesMade[shape.type]);
        // Each larger shape raises exactly one of these counters. The sum can be 1 in every such
        // case only if a new level starts them from zero.
        EXPECT_EQ(Achievements::NumMatch4s + Achievements::NumMatch5s + Achievements::NumLMatches +
                      Achievements::NumTMatches,
                  shape.type == MatchType::M3 ? 0 : 1);
    }
}

TEST_F(MatchManagerTest, InALineOfFourARockScoresButWallsAndHeartsDoNot) {
    // Seven of the nine cells score 100: the rock, the four reds, the O and the V. The rock only
    // drops from 2 to 1, so six pieces are marked.
    Deal(Patch({4, 0}, {"#H2RRRROV"}));
    Resolve();
    EXPECT_EQ(Score(), 700U);
    EXPECT_EQ(board::Read()[4], "#H1RRRROV");
    EXPECT_EQ(board::ReadMarked(), Patch({4, 3}, {"RRRROV"}));
}

TEST_F(MatchManagerTest, ThePieceSharedByAPlusSignScoresTwice) {
    // The row and the column are two threes of 150 points. The centre belongs to both, so six
    // pieces are reported but only five are marked.
    Deal(Patch({2, 2}, {".R.", "RRR", ".R."}));
    Resolve();
    EXPECT_EQ(Score(), 300U);
    EXPECT_EQ(PiecesReported(), 6);
    EXPECT_EQ(CountMarked(), 5);
}

TEST_F(MatchManagerTest, ARockLosesOneHitPointABatchAndIsDestroyedOnce) {
    // Reds touch the rock on all four sides, yet one batch costs it one hit point. Nothing is
    // swept between the calls, so each Resolve finds the same lines again: 3, 2, 1, gone. The
    // fourth call must not count the rock a second time.
    Deal(Patch({2, 2}, {"RRR.1", "R3R", "RRR", "...1"}));
    const MatchPiece& rock = board::PieceAt({3, 3});
    Resolve();
    EXPECT_EQ(rock.HP(), 2);
    EXPECT_TRUE(game.ShowsPicture(GameAssetStore::game_piece_meteor_2hp));
    Resolve();
    EXPECT_FALSE(rock.ToBeRemoved());
    Resolve();
    Resolve();
    EXPECT_TRUE(rock.ToBeRemoved());
    EXPECT_EQ(AppRegistry::prizeProgress[PrizePopup::OBJECTS], 1) << "the rocks beyond and across a corner stand";
}

TEST_F(MatchManagerTest, TheCrossOfAFiveSparesRocksThatItsBatchHasHit) {
    // The first rock borders the three, the second only lies in the cross, and the third also lies in the five's row.
    Deal(Patch({0, 0}, {".OOO3", "", "....3", "", "3.RRRRR"}));
    Resolve();
    EXPECT_EQ(board::PieceAt({0, 4}).HP(), 2);
    EXPECT_EQ(board::PieceAt({2, 4}).HP(), 2);
    EXPECT_EQ(board::PieceAt({4, 0}).HP(), 1);
    // The cross has 17 cells, three of them rocks that do not score, which leaves 14 at 250.
    EXPECT_EQ(Score(), 150U + 14 * 250);
    EXPECT_EQ(PiecesReported(), 3 + 14);
}

TEST_F(MatchManagerTest, JewelDestroyerClearsOneColorAndSparesRocks) {
    // The twelve reds stand in pairs, so none of them forms a line by itself.
    const board::Rows reds = Patch({2, 0}, {"RR.RR.RR", "", "RR.RR.RR"});
    board::Rows rows = reds;
    // The rock lies between two reds, where a match beside it would have cost it a hit point.
    rows[3] = "1O.......";
    Deal(rows);
    Fire(PowerUps::POWERUP_ONE, {4, 3});

    EXPECT_EQ(Score(), 1200U);
    EXPECT_EQ(TextsShowing("100"), 12);
    EXPECT_EQ(board::ReadMarked(), reds);
    EXPECT_EQ(PiecesReported(), 12);
}

TEST_F(MatchManagerTest, AlmightyLightningClearsItsRowAndHitsOnlyTheRocksInIt) {
    // The target is a wall, which is spared but still picks the row. Of the nine cells the wall
    // and the rock do not score, unlike the rock in a line of four.
    Deal(Patch({4, 0}, {"RO#V2ROVR", "1"}));
    Fire(PowerUps::POWERUP_TWO, {4, 2});

    EXPECT_EQ(Score(), 7U * 250);
    EXPECT_EQ(board::ReadMarked(), Patch({4, 0}, {"RO.V.ROVR"}));
    EXPECT_EQ(board::PieceAt({4, 4}).HP(), 1);
    EXPECT_EQ(PiecesReported(), 7);
    EXPECT_TRUE(GameRegistry::GameBusy);
}

TEST_F(MatchManagerTest, APowerUpThatOnlyDamagesARockFreesTheBoardAtOnce) {
    // Nothing in this row can be cleared, so no sweep follows that could end the busy state later.
    Deal(Patch({4, 0}, {"###H3H###"}));
    Fire(PowerUps::POWERUP_TWO, {4, 0});
    EXPECT_EQ(board::PieceAt({4, 4}).HP(), 2);
    EXPECT_EQ(Score(), 0U);
    EXPECT_FALSE(GameRegistry::GameBusy);
}

TEST_F(MatchManagerTest, PlasmaBurstClearsItsBlockAsFarAsTheBoardGoes) {
    Deal(Patch());
    Fire(PowerUps::POWERUP_THREE, {4, 4});
    EXPECT_EQ(Score(), 9U * 250);
    EXPECT_EQ(Achievements::NumLMatches, 1);

    // The block shrinks to four cells in the corner: two walls, a heart and a rock. The rock loses
    // its last hit point and is marked, shown as 0, but brings no points.
    Deal(Patch({0, 0}, {"#1", "H#"}));
    Fire(PowerUps::POWERUP_THREE, {0, 0});
    EXPECT_EQ(Score(), 0U);
    EXPECT_EQ(board::ReadMarked(), Patch({0, 1}, {"0"}));
    EXPECT_TRUE(GameRegistry::GameBusy) << "the rock has yet to be swept";
}

TEST_F(MatchManagerTest, ABreakUpTakesAFifthOfTheBoardMostlyFromTheBottom) {
    // The choice varies from round to round, so the rows are judged over all 320 pieces. The
    // bottom three rows are a third of the board and would get about 107 by an even spread; more
    // than 160 is asked for.
    constexpr int ROUNDS = 20;
    int inBottomRows = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        Deal(Patch());
        MatchManager::DestroyBottomRows();
        ASSERT_EQ(CountMarked(), 16);
        ASSERT_EQ(Score(), 1600U);
        ASSERT_EQ(TextsShowing("100"), 16);
        inBottomRows += static_cast<int>(std::ranges::count_if(
            GameRegistry::PieceGrid, [](const MatchPiece* piece) { return piece->ToBeRemoved() && piece->Row >= 6; }));
    }
    EXPECT_GT(inBottomRows, ROUNDS * 16 / 2);
}

TEST_F(MatchManagerTest, ABreakUpEndsHoweverFewColorsThereAre) {
    struct Case {
        board::Rows rows;
        int marked;
    };
    // The last argument of Patch fills the other cells with rocks or walls. That leaves at most
    // three jewels where a full board gives up 16, so the search for more has to stop.
    const std::vector<Case> cases = {
        {Patch({0, 0}, {"RO"}, '3'), 2}, {Patch({8, 0}, {"ROV"}, '#'), 1}, {Patch({}, {}, '3'), 0}};
    for (const auto& [rows, marked] : cases) {
        Deal(rows);
        GameRegistry::GameBusy = true;
        MatchManager::DestroyBottomRows();
        EXPECT_EQ(CountMarked(), marked);
        EXPECT_EQ(GameRegistry::GameBusy, marked > 0) << "without a sweep to come, nothing else would free the board";
    }
}

} // namespace
} // namespace brisel
