/*
 * Checks the level clock in both of its forms: seconds, shown by a bar that shrinks, changes
 * colour and makes sounds, and moves, shown as a number. The tests let a level run or put a value
 * in with `SetTimeRemaining`, then read the bar's scale and tint, the count's text and colour, and
 * how often the two sounds were played.
 */
#include "vrq2/GameStateFixture.h"

namespace brisel {
namespace {

class LevelClock : public GameStateFixture {
protected:
    static constexpr platform::Rgb RED = 0xFF0000;
    static constexpr platform::Rgb GREEN = 0x00FF00;

    const platform::Image& Bar() { return *game.Pictures(GameAssetStore::game_timerBar_fill_white).at(0); }
    int Ticks() { return game.Sounds().TimesPlayed(GameAssetStore::sfx_clock_tick); }
    int Tocks() { return game.Sounds().TimesPlayed(GameAssetStore::sfx_clock_tock); }

    // Stops at the first frame at or below `seconds`, so the clock may be slightly under it. A
    // failed `ASSERT_TRUE` leaves only this helper, and the test goes on.
    void RunDownTo(double seconds) {
        ASSERT_TRUE(game.WaitUntil([=] { return Clock().TimeRemaining() <= seconds; }, 100));
    }
};

TEST_F(LevelClock, TheBarShrinksAndFlashesThroughItsLastFifth) {
    Play(0);
    EXPECT_EQ(Ticks(), 1) << "the first bar of a run turns green";
    RunDownTo(30);
    EXPECT_NEAR(Bar().scaleX, 0.5, 0.001);
    // The last fifth of 60 seconds starts at 12. From 11 down the colour changes with each second:
    // red from 11 to 10, green from 10 to 9, and red again in the last one.
    for (const auto& [seconds, color] :
         {std::pair{12.5, GREEN}, {11.5, GREEN}, {10.5, RED}, {9.5, GREEN}, {0.5, RED}}) {
        RunDownTo(seconds);
        EXPECT_EQ(Bar().tint, color) << seconds;
    }
    // Red comes six times, in the seconds that start at 11, 9, 7, 5, 3 and 1. Green returns five
    // times in between, after the one tick at the start.
    EXPECT_EQ(Tocks(), 6);
    EXPECT_EQ(Ticks(), 1 + 5);

    LeaveLevel();
    Play(0);
    EXPECT_EQ(Bar().tint, GREEN);
    // The first run was left on red, so the new bar turns green with a seventh tick.
    EXPECT_EQ(Ticks(), 7);
    LeaveLevel();
    Play(0);
    EXPECT_EQ(Ticks(), 7) << "a bar that was left green starts silently";
}

TEST_F(LevelClock, AddedSecondsTurnTheBarGreenAndCanRaiseItsFullValue) {
    Play(0);
    RunDownTo(4.5);
    Clock().SetTimeRemaining(14.5);
    EXPECT_EQ(Bar().tint, GREEN);

    // 80 is more than the level's 60 seconds and becomes the new full value, so 20 seconds then
    // fill a quarter of the bar.
    Clock().SetTimeRemaining(80);
    game.Frames();
    EXPECT_EQ(Bar().scaleX, 1);
    RunDownTo(20);
    EXPECT_NEAR(Bar().scaleX, 0.25, 0.001);

    Clock().SetTimeRemaining(-3);
    EXPECT_EQ(Clock().TimeRemaining(), 0);
    EXPECT_TRUE(Clock().Complete());
}

TEST_F(LevelClock, SecondsStandStillUnderATutorialAndWhileTheBoardIsBusy) {
    GameRegistry::ClassicPlayed = false;
    Play(0);
    game.Wait(5);
    board::Drag(game, {3, 5}, {4, 5});
    board::Settle(game);
    // Neither the five seconds under the help nor the swap and its fall may cost more than two
    // frames.
    EXPECT_NEAR(Clock().TimeRemaining(), 60, 2 * FRAME);
    game.Wait(1);
    EXPECT_NEAR(Clock().TimeRemaining(), 59, 3 * FRAME);
}

TEST_F(LevelClock, TheLastFiveMovesAlternateInColour) {
    Play(MOVES_LEVEL);
    game.Wait(5);
    EXPECT_TRUE(game.ShowsText("40"));
    // Of the last five moves the odd ones flash. 7 is odd but above five, and going back up to 8
    // restores the plain colour.
    for (const auto& [moves, flashes] :
         {std::pair{7, false}, {5, true}, {4, false}, {3, true}, {1, true}, {8, false}}) {
        Clock().SetTimeRemaining(moves);
        const platform::TextField& count = *game.FindText(std::to_string(moves));
        EXPECT_EQ(count.Format().color, flashes ? ColorEnum::OrangeRed : ColorEnum::AntiqueWhite) << moves;
        EXPECT_NEAR(count.StageBounds().Center().x, 320, 0.01);
    }
}

TEST_F(LevelClock, TheBonusCountRoundsMovesUpAndWarnsOfNothing) {
    Play(MOVES_LEVEL);
    Score() = AppRegistry::LEVEL_TARGET[MOVES_LEVEL];
    RunDownTo(3);
    // The 40 moves are counted down in thirty steps of 4/3, so the value jumps from 4 to 8/3,
    // which is shown as 3. As a move count, 3 would flash.
    ASSERT_NEAR(Clock().TimeRemaining(), 8.0 / 3, 0.001);
    EXPECT_EQ(game.FindText("3")->Format().color, ColorEnum::AntiqueWhite);
    EXPECT_THAT(game.Texts(), testing::Not(testing::Contains(testing::EndsWith(" MOVES LEFT"))));
}

} // namespace
} // namespace brisel
