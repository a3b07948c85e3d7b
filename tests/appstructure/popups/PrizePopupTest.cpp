/*
 * Follows the daily challenge from counted progress through the banner, the claim and the chests
 * to the next day. Three objectives take turns by date, and their progress, earned and claimed
 * states are kept in small files, so the tests read those as well as the texts on screen. Days
 * pass by setting the wall clock, and a restart is played by ending one Driver and starting
 * another on the same data directory.
 */
#include "appstructure/popups/PrizePopup.h"

#include "appstructure/popups/LevelSelectPopup.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/PrizeEarnedPopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "support/Board.h"
#include "support/EarlierRun.h"
#include "support/Menus.h"
#include "support/ScriptedServices.h"
#include "vrq2/data/GameAssetStore.h"

#include <gmock/gmock.h>

namespace brisel {
namespace {

using testing::IsSupersetOf;

// The dates used here fit the remainder of the day of the month divided by three: 12 gives 0 for
// gems, 13 gives 1 for meteors and 14 gives 2 for hearts.
constexpr platform::LocalTime GEM_DAY{2027, 3, 12, 10, 0, 0};
constexpr platform::LocalTime METEOR_DAY{2027, 3, 13, 10, 0, 0};
constexpr platform::LocalTime HEART_DAY{2027, 3, 14, 10, 0, 0};
constexpr std::string_view CLAIM_BUTTON = AppAssetStore::popup_powerUpSelect_button_prize_get;

void OpenChallenge(Harness& game) {
    // The button shows one of two pictures, the glowing one while a prize waits, so the present
    // one has to be found before it can be tapped.
    const bool glowing = game.ShowsPicture(AppAssetStore::popup_powerUpSelect_button_prize_glow);
    game.TapPicture(glowing ? AppAssetStore::popup_powerUpSelect_button_prize_glow
                            : AppAssetStore::popup_powerUpSelect_button_prize);
    ASSERT_TRUE(AppRegistry::Popups->Prize().IsActive());
}

void AwaitBanner(Harness& game) {
    ASSERT_TRUE(game.WaitUntil([] { return AppRegistry::Popups->PrizeEarned().IsActive(); }, 1.1));
}

/// Completes the objective of whatever day it is, and lets the banner come and go.
void EarnToday(Harness& game) {
    // The caller may just have set the clock. This gives the change of day time to be noticed
    // before anything is counted.
    game.Wait(1.1);
    // All three counters are raised because the helper does not know the day. Each amount is
    // exactly a goal: 1500 gems, 40 meteors, 10 hearts.
    PrizePopup::IncrementPieces(1500);
    PrizePopup::IncrementObjects(40);
    PrizePopup::IncrementPuzzlePieces(10);
    AwaitBanner(game);
    // Longer than the banner's course, so the next call of AwaitBanner cannot take this banner for
    // its own.
    game.Wait(4);
}

void Claim(Harness& game) {
    game.TapPicture(CLAIM_BUTTON);
    ASSERT_TRUE(AppRegistry::Popups->MysteryBox().IsActive());
    menus::OpenChests(game);
}

void PassMidnight(Harness& game, platform::LocalTime day) {
    // The clock runs on with the game, so midnight is two seconds away and a limit of three is
    // enough.
    game.SetWallClock({day.year, day.month, day.day, 23, 59, 58});
    ASSERT_TRUE(game.WaitUntil([&] { return game.GetRuntime().WallClock().hour == 0; }, 3));
}

TEST(PrizePopup, CrossesMidnightWhileOpen) {
    Driver game({.wallClock = GEM_DAY});
    menus::StartAtTitle(game);
    EarnToday(game);
    OpenChallenge(game);
    EXPECT_THAT(game.Texts(), IsSupersetOf({"Today's Challenge:", "Match gems:", "1500 / 1500"}));
    EXPECT_FALSE(game.ShowsText("Time Left:"));

    Claim(game);
    // An empty file marks the claim. After midnight the same file must be gone, which reads as
    // nullopt and not as an empty text.
    EXPECT_EQ(game.SavedFile("earnedDay1.vrq2"), "");
    game.SetWallClock({2027, 3, 12, 23, 59, 58});
    ASSERT_TRUE(game.WaitUntil([&] { return game.ShowsText("00:00:01"); }, 2));
    EXPECT_TRUE(game.ShowsText("Next prize available in:"));
    EXPECT_FALSE(game.ShowsText("Today's Challenge:"));
    EXPECT_FALSE(game.ShowsPicture(CLAIM_BUTTON));

    ASSERT_TRUE(game.WaitUntil([&] { return game.ShowsText("24:00:00"); }, 1.1));
    EXPECT_THAT(game.Texts(), IsSupersetOf({"Time Left:", "Today's Challenge:", "Clear meteors:", "0 / 40"}));
    // The dimmed button goes with 0 / 40: the new day's objective is still open, so there is
    // nothing to claim.
    EXPECT_EQ(game.Pictures(CLAIM_BUTTON).at(0)->Parent()->alpha, 0.3);
    EXPECT_EQ(game.SavedFile("earnedDay1.vrq2"), std::nullopt);
    EXPECT_EQ(game.SavedFile("earned1.vrq2"), "false");
    EXPECT_EQ(game.SavedFile("progress1.vrq2"), "0");
    EXPECT_TRUE(game.WaitUntil([&] { return game.ShowsText("23:59:59"); }, 1.1));
}

TEST(PrizePopup, OnlyTodaysObjectiveCountsAndAnUnfinishedOneCannotBeClaimed) {
    Driver game({.wallClock = {2027, 3, 31, 10, 0, 0}});
    menus::StartAtTitle(game);
    EXPECT_EQ(game.SavedFile("progress2.vrq2"), "");
    PrizePopup::IncrementPieces(9999);
    PrizePopup::IncrementObjects(20);
    // The 9999 pieces are cut off at the goal of 1500 in the file, while the progress in memory
    // stays 0 for them, since this day asks for meteors.
    EXPECT_EQ(game.SavedFile("progress1.vrq2"), "1500");
    OpenChallenge(game);
    EXPECT_THAT(AppRegistry::prizeProgress, testing::ElementsAre(0, 20, 0));

    const auto bars = game.Pictures(GameAssetStore::game_timerBar_fill_white);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_NEAR(bars[0]->Width(), 486, 1e-6);
    // The second bar shows the progress: 20 of 40 is half of the full width, 486 / 2 = 243.
    EXPECT_NEAR(bars[1]->Width(), 243, 1e-6);
    EXPECT_EQ(bars[1]->tint, 0x7F0080);
    game.TapPicture(CLAIM_BUTTON);
    EXPECT_FALSE(AppRegistry::Popups->MysteryBox().IsActive());

    // The 31st and the 1st share their objective; the 2nd has another.
    PassMidnight(game, {2027, 3, 31});
    EXPECT_TRUE(game.ShowsText("20 / 40"));
    PassMidnight(game, {2027, 4, 1});
    EXPECT_THAT(game.Texts(), IsSupersetOf({"Clear hearts:", "0 / 10"}));
    EXPECT_EQ(AppRegistry::prizeProgress[PrizePopup::OBJECTS], 0);
}

TEST(PrizePopup, APrizeAnnouncedInALevelSurvivesQuittingAtOnce) {
    DataDirectory files;
    // Two short of the goal: the swap below puts a third R beside the other two, and those three
    // pieces lift 1498 past 1500.
    files.Write("progress1.vrq2", "1498");
    // The first run ends right after the banner, so only what has been written by then can reach
    // the second one.
    EarlierRun([&] {
        Driver game({.wallClock = GEM_DAY, .dataDirectory = files.Path()});
        menus::StartAtTitle(game);
        menus::SkipTutorials();
        menus::OpenLevel(game, 0);
        menus::AwaitBoard(game);
        board::Set({"RR.R.....", ".........", ".........", ".........", ".........", ".........", ".........",
                    ".........", "OO.O....."});
        board::Swap(game, {0, 3}, {0, 2});
        AwaitBanner(game);
        EXPECT_EQ(game.SavedFile("earned1.vrq2"), "true");
    });
    Driver game({.wallClock = METEOR_DAY, .dataDirectory = files.Path()});
    menus::StartAtTitle(game);
    EXPECT_TRUE(game.ShowsPicture(AppAssetStore::popup_powerUpSelect_button_prize_glow));
    OpenChallenge(game);
    Claim(game);
    menus::TapClose(game);
    EXPECT_FALSE(game.ShowsPicture(AppAssetStore::popup_powerUpSelect_button_prize_glow));
    EXPECT_EQ(game.SavedFile("prizes"), "0");

    // Today's objective goes on counting behind the claimed look, and can be claimed as well.
    EarnToday(game);
    OpenChallenge(game);
    EXPECT_FALSE(game.ShowsText("Next prize available in:"));
    EXPECT_FALSE(game.ShowsText("Today's Challenge:"));
    Claim(game);
    EXPECT_EQ(game.SavedFile("earnedDay2.vrq2"), "");
}

TEST(PrizePopup, AClaimHoldsOverARestartUntilTheNextDay) {
    DataDirectory files;
    EarlierRun([&] {
        Driver game({.wallClock = GEM_DAY, .dataDirectory = files.Path()});
        menus::StartAtTitle(game);
        EarnToday(game);
        OpenChallenge(game);
        Claim(game);
    });
    // The first run falls on the day of the claim and must still show the countdown. The second
    // falls on 12 April, when gems are due again, so the old progress and claim must have been
    // cleared.
    for (const auto& run : {std::pair{GEM_DAY, "Next prize available in:"}, {{2027, 4, 12, 9, 0, 0}, "0 / 1500"}}) {
        EarlierRun([&] {
            Driver game({.wallClock = run.first, .dataDirectory = files.Path()});
            menus::StartAtTitle(game);
            OpenChallenge(game);
            EXPECT_TRUE(game.ShowsText(run.second)) << run.second;
        });
    }
}

TEST(PrizePopup, ThreeDaysPrizesClaimedTogetherGiveOneChestAndAnAchievement) {
    Driver game;
    auto& service = Install<ScriptedGameService>(game.GetRuntime().GetServices().games);
    service.signedIn = true;
    menus::StartAtTitle(game);
    // No prize is claimed between the days, so three are waiting when the popup opens. A single
    // opening sound then stands for a single chest.
    for (const platform::LocalTime& day : {GEM_DAY, METEOR_DAY, HEART_DAY}) {
        game.SetWallClock(day);
        EarnToday(game);
    }
    OpenChallenge(game);
    Claim(game);
    EXPECT_EQ(game.Sounds().TimesPlayed(AppAssetStore::sound_mysteryBoxOpen), 1);
    EXPECT_THAT(service.AnswerAll(),
                testing::UnorderedElementsAre("unlock brisel.prize_pupil", "increment brisel.all_that_glitters 1"));
}

TEST(PrizePopup, DamagedFilesMeanNoProgress) {
    DataDirectory files;
    // Bytes that are not valid text, a negative count and a word in the wrong case: each must be
    // read as nothing earned, and the popup must still open.
    files.Write("date.vrq2", "\xff\xfe");
    files.Write("progress1.vrq2", "-400");
    files.Write("earned1.vrq2", "TRUE");
    Driver game({.wallClock = GEM_DAY, .dataDirectory = files.Path()});
    menus::StartAtTitle(game);
    OpenChallenge(game);
    EXPECT_THAT(game.Texts(), IsSupersetOf({"0 / 1500", "Time Left:"}));
}

TEST(PrizePopup, ShieldsTheButtonsBeneathItAndOpensOnlyOnce) {
    Driver game;
    menus::StartAtTitle(game);
    const std::size_t objectsOnTitle = game.ObjectCount();
    OpenChallenge(game);
    game.TapPicture(AppAssetStore::popup_powerUpSelect_button_play);
    EXPECT_FALSE(AppRegistry::Popups->LevelSelect().IsActive());

    // Opening it again while it is open must not add a second frame, or the one closing below
    // would leave objects behind.
    AppRegistry::Popups->Prize().AddToDisplayList();
    EXPECT_EQ(game.Pictures(AppAssetStore::popup_frame_midOpaque).size(), 1);
    menus::TapClose(game);
    EXPECT_EQ(game.ObjectCount(), objectsOnTitle);
}

} // namespace
} // namespace brisel
