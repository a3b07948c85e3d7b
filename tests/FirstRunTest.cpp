/*
 * Plays a new player's first session by touches alone, then starts the game again over the same
 * data directory and checks what was kept. The helpers are the stages of that session and depend
 * on their order: each one takes over the screen on which the one before it ended. They return
 * void because they use fatal assertions, which leave only the helper, so the test wraps them to
 * stop as well. The two runs share nothing but the directory, through which the first also hands
 * its score to the second.
 */
#include "appstructure/misc/Player.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "platform/display/Image.h"
#include "support/Board.h"
#include "support/EarlierRun.h"
#include "support/Menus.h"
#include "vrq2/core/GameClock.h"
#include "vrq2/data/GameAssetStore.h"
#include "vrq2/data/GameRegistry.h"

#include <gmock/gmock.h>

namespace brisel {
namespace {

using Assets = AppAssetStore;

/// Where the first run notes its score for the test; the game knows nothing of this file.
constexpr std::string_view NOTED_SCORE = "notedScore";

void StartTheFirstLevel(Driver& game) {
    menus::StartAtTitle(game);
    menus::OpenMap(game);
    // Only the first level is open to a new player. The restart below finds 14 locked, because the
    // win opened the second.
    ASSERT_EQ(game.Pictures(Assets::levelIcon_locked).size(), 15);
    game.TapText("1");
    ASSERT_TRUE(game.ShowsText("Score 6000 points\nin 60 seconds!"));
    game.TapPicture(Assets::popup_powerUpSelect_button_play);
}

void FollowTheTutorialAndWin(Driver& game) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.ShowsPicture(GameAssetStore::game_swap_help); }));
    // The move that the tutorial waits for; once the board has settled, the help must be gone.
    board::Swap(game, {3, 5}, {4, 5});
    board::Settle(game);
    ASSERT_FALSE(game.ShowsPicture(GameAssetStore::game_swap_help));
    // Plays on until the level's clock is complete, so the score is whatever these moves bring and
    // has to be noted rather than expected.
    while (!GameRegistry::Clock->Complete()) {
        board::PlayMove(game);
    }
}

void OpenTheChestAndSeeTheResults(Driver& game) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.ShowsText("Mystery Prize!\nTap to open."); }))
        << "so quick a win is worth three stars";
    // The chest comes before the results, so it must be opened for them to appear.
    menus::OpenChests(game);
    menus::AwaitResults(game);
    ASSERT_TRUE(game.ShowsPicture(Assets::popup_results_success));
    EXPECT_EQ(game.Pictures(Assets::popup_results_star_filled).size(), 3);
}

void StartTheNextLevelAndLeaveIt(Driver& game) {
    game.TapPicture(Assets::popup_results_button_nextLevel);
    ASSERT_TRUE(game.ShowsText("Clear all meteors\nin 60 seconds!"));
    game.TapPicture(Assets::popup_powerUpSelect_button_play);
    ASSERT_TRUE(game.WaitUntil([&] { return game.ShowsPicture(GameAssetStore::game_meteor_help); }));
    // The game cannot be paused under a tutorial; touching a jewel puts it away.
    game.Tap(board::CenterOf({0, 0}));
    game.TapPicture(Assets::game_button_pauseUp);
    game.TapPicture(Assets::popup_pause_button_menu);
    menus::AwaitTitle(game);
}

TEST(FirstRunTest, WhatANewPlayerEarnsByTouchesAloneIsThereAfterARestart) {
    const DataDirectory files;
    EarlierRun([&] {
        Driver game({.dataDirectory = files.Path()});
        ASSERT_NO_FATAL_FAILURE(StartTheFirstLevel(game));
        ASSERT_NO_FATAL_FAILURE(FollowTheTutorialAndWin(game));
        ASSERT_NO_FATAL_FAILURE(OpenTheChestAndSeeTheResults(game));
        // Noted before another level starts, while LevelScore is still that of the level just won.
        files.Write(NOTED_SCORE, std::to_string(AppRegistry::CurrentPlayer->LevelScore));
        StartTheNextLevelAndLeaveIt(game);
    });

    Driver game({.dataDirectory = files.Path()});
    menus::StartAtTitle(game);
    menus::OpenMap(game);
    EXPECT_EQ(game.Pictures(Assets::levelIcon_locked).size(), 14);
    EXPECT_TRUE(game.ShowsText("x3"));

    game.TapText("1");
    game.TapPicture(Assets::popup_powerUpSelect_button_play);
    menus::AwaitBoard(game);
    EXPECT_FALSE(game.ShowsPicture(GameAssetStore::game_swap_help));
    // Four power-ups are shown with their counts: the one from the chest at x1 and the other three
    // at x0.
    EXPECT_THAT(game.Texts(), testing::Contains("x1").Times(1)) << "the chest's power-up";
    EXPECT_THAT(game.Texts(), testing::Contains("x0").Times(3));

    // The clock runs out on a player who makes no move.
    ASSERT_TRUE(game.WaitUntil([&] { return game.ShowsPicture(Assets::popup_results_tryAgain); }, 65));
    // This run scored nothing of its own, so the number on the screen can only have come from the
    // saves of the first run.
    EXPECT_TRUE(game.ShowsText(files.Read(NOTED_SCORE).value())) << "the best score";
}

} // namespace
} // namespace brisel
