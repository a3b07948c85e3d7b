/*
 * Plays levels with a given stock and checks the toolbar's four buttons: their labels, when a use
 * blocks them, and how the dark pie shows the wait. In a timed level a cooldown runs in seconds of
 * play, in a moves level it drops with the moves made. The tests give the stock first and then
 * start the level, and read the result from the buttons, the clock and the saved file.
 */
#include "vrq2/GameStateFixture.h"

#include <cmath>
#include <numbers>

namespace brisel {
namespace {

class Toolbar : public GameStateFixture {
protected:
    /// The bounds of a button's dark pie, in the button's pixels.
    static platform::Rect Pie(Slot slot) { return Button(slot).Children().back()->LocalBounds(); }

    /// The moves that each button has to wait, found by letting the moves pass.
    static std::vector<int> CountDownMoves() {
        std::vector<int> waits;
        for (const Slot slot : {DESTROYER, LIGHTNING, PLASMA, EXTEND}) {
            int moves = 0;
            // The cap ends the loop for a button that no number of moves frees, such as one
            // without stock, which then reports NEVER. Counting uses up the cooldowns it measures.
            for (; !Button(slot).Enabled && moves < NEVER; ++moves) {
                Button(slot).DecrementCooldown();
            }
            waits.push_back(moves);
        }
        return waits;
    }

    static constexpr int NEVER = 100;
};

TEST_F(Toolbar, ShowsEachCountCentredUnderItsButton) {
    // 9999 is the largest count written out; from 10000 on the label is ">10K". An empty slot
    // still shows "x0".
    GiveStock({0, 1, 9999, 10000});
    Play(TIMED_LEVEL);
    for (const auto& [slot, text] :
         {std::pair{DESTROYER, "x0"}, {LIGHTNING, "x1"}, {PLASMA, "x9999"}, {EXTEND, ">10K"}}) {
        const platform::TextField* label = game.FindText(text);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_NEAR(label->StageBounds().Center().x, Button(slot).StageBounds().Center().x, 0.01);
        EXPECT_NEAR(label->StageBounds().Bottom(), 960, 0.01);
    }
    EXPECT_NEAR(Button(DESTROYER).StageBounds().x, 640 - Button(EXTEND).StageBounds().Right(), 0.01);
    EXPECT_EQ(AppRegistry::PowerUpContainerRef->GetPowerupButton(4), nullptr);
    EXPECT_EQ(AppRegistry::PowerUpContainerRef->GetPowerUpPosition(-1), std::nullopt);
}

TEST_F(Toolbar, TheLastOneLeavesADeadButtonWithoutACooldown) {
    GiveStock({0, 0, 0, 1});
    Play(TIMED_LEVEL);
    TapButton(EXTEND);
    EXPECT_TRUE(Pie(EXTEND).IsEmpty());
    // Outlasts the 30 seconds EXTEND waits while it has stock, so a button that came back by
    // itself would show below.
    game.Wait(31);

    const double seconds = Clock().TimeRemaining();
    // PLASMA had no stock from the start, EXTEND has just run out. Neither tap may add time or a
    // second toggle sound.
    for (const Slot slot : {PLASMA, EXTEND}) {
        TapButton(slot);
        EXPECT_FALSE(Button(slot).UpShown());
    }
    EXPECT_LT(Clock().TimeRemaining(), seconds);
    EXPECT_EQ(game.Sounds().TimesPlayed(AppAssetStore::sound_powerUpToggle), 1);
    EXPECT_EQ(game.SavedFile("powerUpCounts.txt"), "0,0,0,0,");
}

TEST_F(Toolbar, ATimedCooldownCountsOnlyWhileThePlayerCanPlay) {
    GiveStock({0, 2, 3, 2});
    Play(TIMED_LEVEL);
    // The clock stands still at the same times, so it measures the cooldown.
    for (const auto& [slot, seconds] : {std::pair{PLASMA, 20}, {PLASMA, 20}, {EXTEND, 30}}) {
        // Firing PLASMA twice shows that a second use waits the full 20 seconds again. The stock
        // leaves one of each kind over, so the buttons cool down instead of going dead.
        Fire(slot, {4, 4});
        // Read after the use, so that whatever the use does to the clock stays out of the
        // difference.
        const double start = Clock().TimeRemaining();
        EXPECT_TRUE(Button(slot).UpShown());
        EXPECT_TRUE(Button(LIGHTNING).Enabled);
        board::Settle(game);
        TapPause();
        // These five seconds behind the pause popup must count for neither the clock nor the
        // cooldown.
        game.Wait(5);
        menus::TapClose(game);
        ASSERT_TRUE(game.WaitUntil([cooling = slot] { return Button(cooling).Enabled; }, 31));
        EXPECT_NEAR(start - Clock().TimeRemaining(), seconds, 4 * FRAME);
        EXPECT_TRUE(Pie(slot).IsEmpty());
    }
}

TEST_F(Toolbar, ThePieShrinksClockwiseInStepsOfASecond) {
    GiveStock({0, 0, 0, 2});
    Play(TIMED_LEVEL);
    const double size = Button(EXTEND).Width();
    TapButton(EXTEND);
    EXPECT_NEAR(Pie(EXTEND).width, size, 0.01);

    // With 6.2 of 30 seconds to go, less than a quarter turn is left, so the pie touches the
    // button's centre with its right and lower edges.
    game.Wait(23.8);
    const platform::Rect pie = Pie(EXTEND);
    EXPECT_NEAR(pie.Right(), size / 2, 0.01) << "the last quarter is the upper left one";
    EXPECT_NEAR(pie.Bottom(), size / 2, 0.01);
    game.Wait(0.3);
    EXPECT_EQ(Pie(EXTEND), pie);
    game.Wait(0.7);
    EXPECT_LT(Pie(EXTEND).width, pie.width);
}

TEST_F(Toolbar, InAMovesLevelThePieLosesItsShareWithEachMove) {
    GiveStock({0, 0, 2, 0});
    Play(MOVES_LEVEL);
    const double size = Button(PLASMA).Width();
    const double radius = size / 2;
    Fire(PLASMA, {4, 4});
    EXPECT_NEAR(Pie(PLASMA).width, size, 0.01) << "a whole pie for 20 moves";
    // It runs from 12 o'clock round to the left: the left half, the upper left quarter, a twentieth of a turn.
    const struct {
        int moves;
        // Edges in the button's pixels. After 19 of 20 moves, a twentieth of a turn (pi / 10)
        // remains, and its arc reaches radius * sin(pi / 10) left of the centre.
        double left, bottom;
    } shares[] = {{10, 0, size}, {15, 0, radius}, {19, radius * (1 - std::sin(std::numbers::pi / 10)), radius}};
    // Carried from row to row, since the rows hold totals: 10 moves, then 5 more, then 4 more. The
    // call after the loop is the twentieth.
    int movesMade = 0;
    for (const auto& [moves, left, bottom] : shares) {
        for (; movesMade < moves; ++movesMade) {
            Button(PLASMA).DecrementCooldown();
        }
        const platform::Rect pie = Pie(PLASMA);
        EXPECT_NEAR(pie.x, left, 0.01) << moves;
        EXPECT_NEAR(pie.y, 0, 0.01) << moves;
        EXPECT_NEAR(pie.Right(), radius, 0.01) << moves;
        EXPECT_NEAR(pie.Bottom(), bottom, 0.01) << moves;
    }
    Button(PLASMA).DecrementCooldown();
    EXPECT_TRUE(Pie(PLASMA).IsEmpty());
    EXPECT_TRUE(Button(PLASMA).Enabled);
}

TEST_F(Toolbar, InAMovesLevelOneUseHoldsEveryStockedButton) {
    GiveStock({0, 2, 2, 2});
    Play(MOVES_LEVEL);
    TapButton(EXTEND);
    game.Wait(40);
    // The 40 seconds took nothing off. EXTEND itself waits 25 moves, the other stocked buttons 10,
    // and DESTROYER has no stock to wait for.
    EXPECT_THAT(CountDownMoves(), testing::ElementsAre(NEVER, 10, 10, 25));
}

TEST_F(Toolbar, SwapsCountCooldownsDownAndALongerOneIsKept) {
    GiveStock({2, 2, 2, 2});
    Play(MOVES_LEVEL);
    TapButton(EXTEND);
    for (int move = 0; move < 10; ++move) {
        EXPECT_FALSE(Button(PLASMA).Enabled);
        Score() = 0;
        PlaySmallMatch();
    }
    Fire(PLASMA, {4, 4});
    // Ten matches brought EXTEND from 25 to 15 and the others to 0. Firing PLASMA then sets 20 for
    // itself and 10 for the others, but EXTEND keeps its longer 15.
    EXPECT_THAT(CountDownMoves(), testing::ElementsAre(10, 10, 20, 15));
}

TEST_F(Toolbar, EveryLevelStartsWithoutCooldowns) {
    GiveStock({3, 3, 3, 9});
    // Going from moves to timed and back would reveal a cooldown of either kind left over from the
    // level before.
    for (const int level : {MOVES_LEVEL, TIMED_LEVEL, MOVES_LEVEL}) {
        Play(level);
        for (const Slot slot : {DESTROYER, LIGHTNING, PLASMA, EXTEND}) {
            EXPECT_TRUE(Button(slot).Enabled && Button(slot).UpShown() && Pie(slot).IsEmpty());
        }
        TapButton(EXTEND);
        TapButton(PLASMA);
        LeaveLevel();
    }
}

} // namespace
} // namespace brisel
