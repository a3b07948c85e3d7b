// The measured difficulty means something only while the bot plays as docs/levels.md says.

#include "bot/Bot.h"
#include "bot/MoveChoice.h"
#include "support/Menus.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/data/GameRegistry.h"

#include <gmock/gmock.h>

namespace brisel {
namespace {

class Bot : public testing::Test {
protected:
    /// As the player counts.
    void Open(int number) {
        menus::StartAtTitle(game);
        menus::SkipTutorials();
        menus::OpenLevel(game, number - 1);
        menus::AwaitBoard(game);
    }

    /// The row of the swap that the bot chooses among a four in row 0, a three beside a rock in row 3, and a three
    /// in row 7, which lies beneath `top`.
    int ChosenRow(int number, const std::string& top = ".........") {
        Open(number);
        board::Set({"RR.R.....", "..R......", top, "OO.O.....", "2........", ".........", ".........", ".....VV.V",
                    "........."});
        return bot::ChooseMove().value().from.row;
    }

    double ClockSpentOnFourMoves(int number) {
        Open(number);
        const double before = GameRegistry::Clock->TimeRemaining();
        for (int move = 0; move < 4; ++move) {
            EXPECT_TRUE(bot::PlayMove(game));
        }
        return before - GameRegistry::Clock->TimeRemaining();
    }

    Driver game;
};

TEST_F(Bot, GoesForPointsOnAScoreLevel) {
    EXPECT_EQ(ChosenRow(1), 0);
}

TEST_F(Bot, GoesForRocksOnARockLevel) {
    EXPECT_EQ(ChosenRow(2), 3);
}

TEST_F(Bot, DigsBeneathTheHeartOnAHeartLevel) {
    EXPECT_EQ(ChosenRow(3, "......H.."), 7);
}

TEST_F(Bot, SpendsASecondOnAMove) {
    EXPECT_NEAR(ClockSpentOnFourMoves(90), 4, 0.05);
}

TEST_F(Bot, SpendsHalfASecondOnAMoveOfTheLastLevel) {
    EXPECT_NEAR(ClockSpentOnFourMoves(96), 2, 0.05);
}

} // namespace
} // namespace brisel
