/*
 * Covers the power-up popup: the stock it reads from a saved file, the choice of one power-up at a
 * time, and the play button that closes it and starts a game.
 */
#include "appstructure/popups/PowerUpSelectPopup.h"

#include "support/MenuFixture.h"

namespace brisel {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using PowerUpSelectPopupTest = MenuFixture;

TEST_F(PowerUpSelectPopupTest, ShowsTheStockAndDescribesThePowerUpTappedLast) {
    files.Write("powerUpCounts.txt", "0,9999,10000,2,");
    Start();
    Popups().PowerUpSelect().AddToDisplayList();
    // 9999 is the highest count here that is written out; 10000 turns into >10K. The general hint
    // stands first until something is tapped.
    EXPECT_THAT(game.Texts(), ElementsAre(StartsWith("Match jewels to"), "x0", "x9999", ">10K", "x2"));

    game.TapPicture(Assets::popup_powerUpSelect_button_powerUpOneUp);
    game.TapPicture(Assets::popup_powerUpSelect_button_powerUpThreeUp);
    // A second tap on the chosen one does not release it.
    game.TapPicture(Assets::popup_powerUpSelect_button_powerUpThreeDown);
    EXPECT_THAT(game.Texts().front(), StartsWith("Plasma Burst:"));
    EXPECT_TRUE(game.ShowsPicture(Assets::popup_powerUpSelect_button_powerUpOneUp));
    EXPECT_TRUE(game.ShowsPicture(Assets::popup_powerUpSelect_button_powerUpThreeDown));

    menus::TapClose(game);
    Popups().PowerUpSelect().AddToDisplayList();
    game.TapPicture(Assets::popup_powerUpSelect_button_powerUpTwoUp);
    EXPECT_TRUE(game.ShowsPicture(Assets::popup_powerUpSelect_button_powerUpThreeUp));

    game.TapPicture(Assets::popup_powerUpSelect_button_play);
    EXPECT_FALSE(Popups().PowerUpSelect().IsActive());
    EXPECT_TRUE(AppRegistry::GameRunning);
}

} // namespace
} // namespace brisel
