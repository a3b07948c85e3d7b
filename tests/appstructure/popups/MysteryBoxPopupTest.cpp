/*
 * Checks the mystery chest: what earns one, when its prize is granted and how often taps count. A
 * daily prize is claimed through the prize popup, a three-star score brings a chest at the end of
 * a level, and the last test sets the marks directly. Marks in MysteryPrizeEarnedStates say which
 * chests are due, and the stock of the player shows what was given.
 */
#include "appstructure/popups/MysteryBoxPopup.h"

#include "appstructure/misc/Player.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/popups/ResultsPopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/repositories/PowerUpData.h"
#include "support/Menus.h"

#include <gmock/gmock.h>

namespace brisel {
namespace {

constexpr platform::Point CHEST{320, 480};
constexpr std::string_view INVITATION = "Mystery Prize!\nTap to open.";

struct MysteryChest : testing::Test {
    void SetUp() override {
        menus::StartAtTitle(game);
        menus::SkipTutorials();
    }

    static MysteryBoxPopup& Popup() { return AppRegistry::Popups->MysteryBox(); }
    static Player& ThePlayer() { return *AppRegistry::CurrentPlayer; }

    // Sums over all kinds, so a test can count prizes without knowing which one was drawn.
    static int Stock() {
        int total = 0;
        for (const auto& [id, count] : ThePlayer().PowerUpCounts) {
            total += count;
        }
        return total;
    }

    void EarnDailyPrize() {
        // 1500 pieces are enough to mark the daily prize as earned.
        PrizePopup::IncrementPieces(1500);
        game.Wait(5);
    }

    void ClaimDailyPrize() {
        EarnDailyPrize();
        game.TapPicture(AppAssetStore::popup_powerUpSelect_button_prize);
        game.TapPicture(AppAssetStore::popup_powerUpSelect_button_prize_get);
    }

    Driver game;
};

TEST_F(MysteryChest, GrantsAndSavesOnePowerUpAsItAppearsHoweverOftenItIsTapped) {
    ClaimDailyPrize();
    // A player who quits before opening the chest keeps its prize.
    EXPECT_EQ(Stock(), 1);
    // Exactly one field of the saved line is 1 and the others are 0, whichever prize was drawn.
    EXPECT_THAT(game.SavedFile("powerUpCounts.txt").value_or(""), testing::MatchesRegex("(0,)*1,(0,)*"));
    const auto won =
        std::ranges::find_if(ThePlayer().PowerUpCounts, [](const auto& entry) { return entry.second > 0; });

    // The chest has only begun to appear, so this tap must not open it.
    game.Tap(CHEST);
    EXPECT_EQ(game.Sounds().TimesPlayed(AppAssetStore::sound_mysteryBoxOpen), 0) << "it is still growing";
    ASSERT_TRUE(game.WaitUntil([&] { return game.ShowsText(INVITATION); }, 1));
    // Adding the popup again while it is active must neither restart it nor grant a second prize.
    Popup().AddToDisplayList();
    menus::TapClose(game);
    EXPECT_TRUE(game.ShowsText(INVITATION)) << "a second opening changes nothing";
    EXPECT_TRUE(AppRegistry::Popups->Prize().IsActive()) << "the popup beneath is out of reach";

    // The first tap opens the chest; the second falls into the opening and must not start it
    // again, as the sound count at the end shows.
    game.Tap(CHEST);
    game.Tap(CHEST);
    ASSERT_TRUE(game.WaitUntil([&] { return !game.ShowsText(INVITATION); }, 2));

    // The frame that ends the opening is the first of the forty of the prize's rise.
    game.Tap(CHEST);
    // Stops one frame short of the end of the rise: the tap above must not have shortened it, and
    // the button to go on comes with the next frame.
    game.Frames(36);
    EXPECT_FALSE(game.ShowsPicture(AppAssetStore::popup_mysteryBox_button_next));
    game.Frames();
    EXPECT_EQ(game.Pictures(PowerUpData::Data.at(won->first).bigTexture).at(0)->StageBounds(),
              (platform::Rect{196, 328, 200, 200}));
    game.TapPicture(AppAssetStore::popup_mysteryBox_button_next);
    game.Tap(CHEST);
    EXPECT_TRUE(game.WaitUntil([] { return !Popup().IsActive(); }, 1));

    EXPECT_EQ(game.Sounds().TimesPlayed(AppAssetStore::sound_mysteryBoxOpen), 1);
    EXPECT_EQ(Stock(), 1);
    EXPECT_FALSE(AppRegistry::PrizeTapped);
}

TEST_F(MysteryChest, AClaimNeverCountsTheLastGamesScore) {
    // Well above the 9900 points that three stars need on level 0, so a claim that looked at the
    // old score would give a second prize.
    ThePlayer().LevelScore = 50'000;
    ClaimDailyPrize();
    menus::OpenChests(game);
    EXPECT_EQ(Stock(), 1);
}

TEST_F(MysteryChest, OnlyTheFirstThreeStarScoreOfALevelEarnsOne) {
    for (int play = 0; play < 2; ++play) {
        menus::OpenLevel(game, 0);
        // 9901 is the lowest three-star score here. The first time, the chest comes before the
        // results; the second time, the results follow at once and the stock stays at 1.
        menus::EndLevel(game, 9901);
        EXPECT_EQ(Popup().IsActive(), play == 0);
        EXPECT_NE(Popup().IsActive(), AppRegistry::Popups->Results().IsActive());
        menus::OpenChests(game);
        menus::AwaitResults(game);
        EXPECT_EQ(Stock(), 1);
        game.TapPicture(AppAssetStore::popup_results_button_goToMenu);
    }
}

TEST_F(MysteryChest, ALevelEndLeavesADailyPrizeForItsClaim) {
    EarnDailyPrize();
    menus::OpenLevel(game, 0);
    menus::EndLevel(game, 100);
    EXPECT_FALSE(Popup().IsActive());
    EXPECT_TRUE(AppRegistry::Popups->Results().IsActive());
    // The chest is still due, because the end of a level must not use up the mark of the daily
    // prize.
    EXPECT_TRUE(ThePlayer().MysteryPrizeEarnedStates[PrizePopup::PIECES]);
}

TEST_F(MysteryChest, EachMarkGivesAChestAtTheOddsOfThePrizeTable) {
    constexpr int ROUNDS = 70;
    auto& marks = ThePlayer().MysteryPrizeEarnedStates;
    for (int round = 0; round < ROUNDS; ++round) {
        // Sets the marks from NUM_PRIZES on, leaving the earlier ones alone. The expected stock of
        // 280 after 70 rounds means four chests a round.
        std::fill(marks.begin() + AppRegistry::NUM_PRIZES, marks.end(), true);
        Popup().AddToDisplayList();
        menus::OpenChests(game);
    }
    EXPECT_THAT(marks, testing::Each(false));
    EXPECT_EQ(Stock(), 280);
    const auto& stock = ThePlayer().PowerUpCounts;
    // The expected shares of 280 are 3, 2, 1 and 1 sevenths: 120, 80, 40 and 40. The margin of 19
    // allows for chance, while "boardBreaker" must not be drawn at all.
    EXPECT_NEAR(stock.at("jewelDestroyer"), 120, 19);
    EXPECT_NEAR(stock.at("extendaPlay"), 80, 19);
    EXPECT_NEAR(stock.at("almightyLightning"), 40, 19);
    EXPECT_NEAR(stock.at("plasmaBurst"), 40, 19);
    EXPECT_EQ(stock.at("boardBreaker"), 0);
}

} // namespace
} // namespace brisel
