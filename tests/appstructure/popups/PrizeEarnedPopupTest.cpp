/*
 * Follows the banner that announces an earned prize frame by frame: it slides in from above the
 * stage, holds at the top edge and slides out by itself. SetUp earns the prize at the title and
 * stops as soon as the banner is active, so the frame counts in the tests start from its first
 * step.
 */
#include "appstructure/popups/PrizeEarnedPopup.h"

#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "support/Menus.h"
#include "vrq2/data/GameAssetStore.h"

#include <gtest/gtest.h>

namespace brisel {
namespace {

/// Every test begins in the frame in which the banner opens and takes its first step.
struct PrizeBanner : testing::Test {
    void SetUp() override {
        menus::StartAtTitle(game);
        PrizePopup::IncrementPieces(1500);
        ASSERT_TRUE(game.WaitUntil(IsShown, 1.1));
    }

    static bool IsShown() { return AppRegistry::Popups->PrizeEarned().IsActive(); }
    platform::Rect Bounds() { return game.Pictures(AppAssetStore::prize_border).at(0)->StageBounds(); }
    double Top() { return Bounds().y; }

    int FramesUntil(const std::function<bool()>& condition) {
        // The first check raises this to 0, so the result is the number of checks after it.
        int frames = -1;
        EXPECT_TRUE(game.WaitUntil([&] {
            ++frames;
            return condition();
        }));
        return frames;
    }

    Driver game;
};

TEST_F(PrizeBanner, SlidesInHoldsAndSlidesOutOnce) {
    EXPECT_TRUE(game.ShowsText("You have earned a prize!\nClaim it from the prize menu"));
    // The picture is 140 high. One step of 7 has left it at -133, and nineteen more of the same
    // size bring it to 0.
    EXPECT_DOUBLE_EQ(Top(), -133);
    EXPECT_EQ(FramesUntil([&] { return Top() == 0; }), 19);
    EXPECT_NEAR(FramesUntil([&] { return Top() < 0; }), 180, 1);
    EXPECT_EQ(FramesUntil([] { return !IsShown(); }), 19);

    game.Wait(3);
    EXPECT_EQ(game.Sounds().TimesPlayed(GameAssetStore::sfx_mystery_box_found), 1);
}

TEST_F(PrizeBanner, StartsOverWhenOpenedAgain) {
    game.Wait(2);
    AppRegistry::Popups->PrizeEarned().AddToDisplayList();
    EXPECT_EQ(game.Sounds().TimesPlayed(GameAssetStore::sfx_mystery_box_found), 2);
    // Nothing has moved yet after this opening, so all 20 steps are still to come, against 19
    // after SetUp.
    EXPECT_EQ(FramesUntil([&] { return Top() == 0; }), 20);
    EXPECT_NEAR(FramesUntil([&] { return Top() < 0; }), 180, 1);
}

TEST_F(PrizeBanner, KeepsToTheLeftEdgeClearOfThePauseButton) {
    menus::SkipTutorials();
    menus::OpenLevel(game, 0);
    AppRegistry::Popups->PrizeEarned().AddToDisplayList();

    EXPECT_EQ(Bounds().x, 0);
    EXPECT_LT(Bounds().Right(), game.Pictures(AppAssetStore::game_button_pauseUp).at(0)->StageBounds().x);
}

TEST_F(PrizeBanner, LeavesTheScreenUsableAndWaitsForTheChests) {
    game.TapPicture(AppAssetStore::popup_powerUpSelect_button_prize);
    game.TapPicture(AppAssetStore::popup_powerUpSelect_button_prize_get);
    ASSERT_TRUE(AppRegistry::Popups->MysteryBox().IsActive());
    const double top = Top();
    // The whole course takes less than four seconds, so an unchanged top after five means that the
    // banner is held while the chests are open.
    game.Wait(5);
    EXPECT_EQ(Top(), top);

    menus::OpenChests(game);
    EXPECT_TRUE(game.WaitUntil([] { return !IsShown(); }, 4));
}

} // namespace
} // namespace brisel
