/*
 * Checks the help pictures of the tutorial levels: when they come up, what they block and what
 * ends them. A test first clears the flag that says a mode was played, then starts the level,
 * touches the board or a power-up button, and looks at the picture, the dimming, the clock and
 * `GameState`. The swap and power-up helps dim the screen, the meteor help holds `GameState` away
 * from `PLAYING`, and the move help lets the game go on.
 */
#include "appstructure/misc/PowerUpContainer.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "vrq2/BoardTest.h"
#include "vrq2/core/EffectManager.h"
#include "vrq2/events/GameEvents.h"

namespace brisel {
namespace {

using board::CenterOf;

class MatchBoardHelpTest : public BoardTest {
protected:
    platform::Rect BoundsOf(std::string_view picture) { return game.Pictures(picture).at(0)->StageBounds(); }
    static bool Dimmed() { return GameRegistry::Effects->ScreenBlocked(); }
    static bool Playing() { return GameRegistry::GameState == GameStates::PLAYING; }
};

TEST_F(MatchBoardHelpTest, TheSwapHelpStopsTheClockAndSlidesItsArrowUntilTheOrangePieceIsTouched) {
    GameRegistry::ClassicPlayed = false;
    Play(0);
    const auto arrowY = [&] { return BoundsOf(GameAssetStore::game_swap_help).y; };
    const double start = board::PieceAt({3, 5}).y + 0.725 * GameData::PieceHeight;
    // The arrow has already made one step of 0.72 when it is first read. That frame is the 1 in
    // the next count, and on the 67th the arrow is back at its start.
    EXPECT_NEAR(arrowY(), start + 0.72, 1e-9);
    EXPECT_EQ(1 + FramesUntil([&] { return arrowY() == start; }), 67);

    board::Drag(game, {8, 0}, {8, 1});
    EXPECT_FALSE(board::Get().PiecesSwapping()) << "outside the window";
    // This piece belongs to the line that the help is about, but it is not the one to be moved, so
    // the tap ends nothing.
    game.Tap(CenterOf({4, 3}));
    EXPECT_TRUE(board::Get().HelpBitmapActive());

    // A press registers three listeners. The press that ends the help must not register a second
    // set, and the release has to remove all three.
    const std::size_t listeners = game.ListenerCount();
    game.Press(CenterOf({3, 5}));
    EXPECT_EQ(game.ListenerCount(), listeners + 3) << "one hold";
    game.Release(CenterOf({3, 5}));
    EXPECT_EQ(game.ListenerCount(), listeners);
    EXPECT_FALSE(board::Get().HelpBitmapActive());
    // The touch takes away only the picture. The dimming stays until the swap, and the clock still
    // has its full 60 seconds.
    EXPECT_TRUE(Dimmed());
    EXPECT_EQ(Clock(), 60);
}

TEST_F(MatchBoardHelpTest, TheSwapHelpEndsWithTheFirstSwapOnWhicheverLevelItShows) {
    GameRegistry::ClassicPlayed = false;
    // The second layout puts walls and a rock into the cells where the help's move belongs, and
    // the move must be there all the same.
    for (const auto& [level, layout] : {std::pair{0, Patch()}, {TIMED_SCORE_LEVEL, Patch({3, 3}, {"###", "##2"})}}) {
        Play(level, layout);
        ASSERT_TRUE(Dimmed());
        board::Swap(game, {3, 5}, {4, 5});

        EXPECT_EQ(board::ReadMarked()[4].substr(3, 3), "OOO");
        EXPECT_FALSE(Dimmed() || board::Get().HelpBitmapActive());
        board::Settle(game);
        game.Frames();
        // The clock runs again only once the help is over, so any loss shows that it has started.
        EXPECT_LT(Clock(), AppRegistry::LEVEL_LENGTH[level]);
    }
}

// A level that begins as the game goes away fills while it is away, and its board waits to update until the return;
// a desktop's window stays in view, and a drag on it comes before the help.
TEST_F(MatchBoardHelpTest, ASwapMadeBeforeTheSwapHelpIsUpLeavesTheHelpOnlyWhereItsMoveStillIs) {
    GameRegistry::ClassicPlayed = false;
    struct Case {
        std::string_view name;
        board::Rows rows;
        board::Move swap;
        bool moveKept;
    };
    // In the first case the swap completes columns 3 to 5 of row 6, so the orange pieces above
    // drop a row and their move becomes {4, 5} to {5, 5}. In the second it completes rows 6 to 8
    // of column 0, which leaves the orange pieces where they are.
    for (const auto& [name, rows, swap, moveKept] : {
             // The line below the window takes the window's columns down by a row.
             Case{"under the window", Patch({3, 3}, {"..O", "OO.", "...", "RR.R"}), {{6, 6}, {6, 5}}, false},
             Case{"beside the window", Patch({3, 0}, {".....O", "...OO", "", "R", "R", ".R"}), {{8, 1}, {8, 0}}, true},
         }) {
        SCOPED_TRACE(name);
        board::SetLayout(0, Patch());
        // Going away before the level is entered keeps the help from coming up, so the drag
        // reaches the board first.
        game.GoToBackground();
        Enter(0);
        ASSERT_TRUE(game.WaitUntil([] { return !GameRegistry::GameBusy; }));
        board::Set(rows);
        board::Drag(game, swap.from, swap.to);
        ASSERT_FALSE(board::Get().HelpBitmapActive());
        ASSERT_TRUE(board::Get().PiecesSwapping()) << "the board takes the swap";
        game.ReturnFromBackground();
        menus::TapClose(game);
        board::Settle(game);
        game.Frames();

        EXPECT_EQ(Dimmed(), moveKept);
        EXPECT_EQ(board::Get().HelpBitmapActive(), moveKept);
        // Either way the board takes a move: the help's own, or the one that the fall has made.
        const board::Move next = moveKept ? board::Move{{3, 5}, {4, 5}} : board::Move{{4, 5}, {5, 5}};
        board::Swap(game, next.from, next.to);
        EXPECT_EQ(board::ReadMarked()[next.to.row].substr(3, 3), "OOO");
        EXPECT_FALSE(Dimmed() || board::Get().HelpBitmapActive());
        EXPECT_TRUE(Playing());

        // Each case ends at the title, so that the next one enters its level from there.
        OpenPausePopup();
        game.TapPicture(AppAssetStore::popup_pause_button_menu);
        menus::AwaitTitle(game);
    }
}

TEST_F(MatchBoardHelpTest, TheMeteorHelpStaysUntilAJewelIsTouchedAndThatTouchCanSwap) {
    GameRegistry::SpacePlayed = false;
    Play(AppRegistry::METEOR_TUTORIAL_LEVEL, Patch({6, 4}, {"1.1"}));
    const platform::Rect help = BoundsOf(GameAssetStore::game_meteor_help);
    EXPECT_NEAR(help.Center().x, CenterOf({6, 4}).x, 1e-6);
    EXPECT_NEAR(help.y, CenterOf({6, 4}).y, 1e-6);

    // A tap on the rock itself leaves the help up, since only a jewel ends it.
    game.Tap(CenterOf({6, 4}));
    EXPECT_FALSE(Playing());
    // The press ends the help and the same drag goes on as a swap. It completes row 5 above the
    // rock, which has one hit left and is marked for removal.
    board::Swap(game, {4, 5}, {5, 5});
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(board::Get().HelpBitmapActive());
    EXPECT_TRUE(board::PieceAt({6, 4}).ToBeRemoved());
}

TEST_F(MatchBoardHelpTest, TheHeartHelpFollowsTheZoomAndLetsTouchesThrough) {
    GameRegistry::PuzzlePlayed = false;
    Enter(AppRegistry::PUZZLE_TUTORIAL_LEVEL);
    menus::AwaitBoard(game);
    const platform::Rect help = BoundsOf(GameAssetStore::game_puzzle_help);
    EXPECT_NEAR(help.Center().x, CenterOf({0, 4}).x, 1e-6);
    EXPECT_NEAR(help.y, CenterOf({0, 4}).y + 6.4, 1e-6);
    // Walls are drawn in front of this help, so the level has none behind its panel.
    const board::Rows rows = board::Read();
    EXPECT_THAT(rows[1] + rows[2] + rows[3], testing::Not(testing::HasSubstr("#")));

    // A tap in the middle of the picture is enough to end this help, and play goes on.
    game.Tap(help.Center());
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(board::Get().HelpBitmapActive());
}

TEST_F(MatchBoardHelpTest, AHelpEndsWithAWinSoThatAPowerUpTapCannotDisturbTheBonusCount) {
    GameRegistry::PuzzlePlayed = false;
    // The button needs something in stock; otherwise the tap at the end would prove nothing.
    AppRegistry::CurrentPlayer->PowerUpCounts[PowerUps::POWERUP_ONE] = 1;
    Enter(AppRegistry::PUZZLE_TUTORIAL_LEVEL);
    menus::AwaitBoard(game);
    ASSERT_TRUE(board::Get().HelpBitmapActive());

    // A jewel that is taken in the frame before the help comes up can win the level beneath it.
    Global::StageRef->DispatchEvent(GameEvents::PUZZLE_PIECE_CLEARED);
    ASSERT_TRUE(game.WaitUntil([] { return GameRegistry::GameState == GameStates::SCORING; }));
    EXPECT_FALSE(board::Get().HelpBitmapActive());
    // If the help had outlived the win, this tap could end it and take the game out of `SCORING`.
    game.Tap(*AppRegistry::PowerUpContainerRef->GetPowerupButton(0));
    EXPECT_EQ(GameRegistry::GameState, GameStates::SCORING);
}

TEST_F(MatchBoardHelpTest, ThePowerUpHelpGivesAPlasmaBurstAtEveryStartAndAllowsOnlyItsButton) {
    GameRegistry::PowerupHelpPlayed = false;
    // `stock` is a reference and follows the player's count, while `stockBefore` keeps the value
    // from before the two starts.
    const int& stock = AppRegistry::CurrentPlayer->PowerUpCounts[PowerUps::POWERUP_THREE];
    const int stockBefore = stock;
    Play(AppRegistry::POWERUP_TUTORIAL_LEVEL);
    // The help was not used in the first run, so the second start gives another burst and the
    // stock has grown by two.
    Play(AppRegistry::POWERUP_TUTORIAL_LEVEL);
    EXPECT_EQ(stock, stockBefore + 2);

    // Neither the board nor the second button reacts while the help is up; the third button, at
    // index 2, ends it.
    game.Tap(CenterOf({4, 4}));
    game.Tap(*AppRegistry::PowerUpContainerRef->GetPowerupButton(1));
    ASSERT_TRUE(Dimmed() && game.ShowsPicture(GameAssetStore::game_powerup_help));

    game.Tap(*AppRegistry::PowerUpContainerRef->GetPowerupButton(2));
    EXPECT_FALSE(Dimmed() || board::Get().HelpBitmapActive());
    game.Tap(CenterOf({4, 4}));
    // Nine times 250 gives 2250 points for the burst.
    EXPECT_EQ(Score(), 9U * 250);
}

TEST_F(MatchBoardHelpTest, TheMoveHelpComesOnceARunAfterTheFirstMove) {
    GameRegistry::MoveModePlayed = false;
    Play(AppRegistry::MOVE_TUTORIAL_LEVEL);
    // A full second without a move must not bring the help up, so the move is what triggers it.
    game.Wait(1);
    EXPECT_FALSE(game.ShowsPicture(GameAssetStore::game_move_help));

    board::PlayMove(game);
    EXPECT_TRUE(game.ShowsPicture(GameAssetStore::game_move_help) && game.ShowsText("34 MOVES LEFT"));
    EXPECT_TRUE(Playing());

    // The first run is left with its help still showing, and the new start must be playable again.
    Play(AppRegistry::MOVE_TUTORIAL_LEVEL);
    EXPECT_TRUE(Playing());
}

} // namespace
} // namespace brisel
