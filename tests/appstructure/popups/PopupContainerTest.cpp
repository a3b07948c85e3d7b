/*
 * Opens the popups of one container twice and closes them once, then checks that taps do not reach
 * a screen lying beneath. Leaks are found by counting: the number of objects with everything
 * closed is the baseline, and a popup has to bring the count back to it before the next one opens.
 */
#include "appstructure/popups/CreditsPopup.h"
#include "appstructure/popups/DifficultySelectPopup.h"
#include "appstructure/popups/FreeStuffPopup.h"
#include "appstructure/popups/InviteFriendsPopup.h"
#include "appstructure/popups/LevelPreviewPopup.h"
#include "appstructure/popups/LevelSelectPopup.h"
#include "appstructure/popups/MysteryBoxPopup.h"
#include "appstructure/popups/PausePopup.h"
#include "appstructure/popups/PowerUpSelectPopup.h"
#include "appstructure/popups/PrizeEarnedPopup.h"
#include "appstructure/popups/PrizePopup.h"
#include "appstructure/popups/ResultsPopup.h"
#include "support/MenuFixture.h"

namespace brisel {
namespace {

using PopupContainerTest = MenuFixture;

TEST_F(PopupContainerTest, ASecondOpeningAddsNothingAndOneClosingRemovesAll) {
    Start();
    // Without a claim there would be no chest to show.
    AppRegistry::PrizeTapped = true;
    const PopupContainer& all = Popups();
    const std::size_t closed = game.ObjectCount();

    for (PopupDisplay* popup : std::initializer_list<PopupDisplay*>{
             &all.Credits(), &all.InviteFriends(), &all.FreeStuff(), &all.LevelPreview(), &all.LevelSelect(),
             &all.MysteryBox(), &all.Pause(), &all.PowerUpSelect(), &all.PrizeEarned(), &all.Prize(), &all.Results()}) {
        SCOPED_TRACE(typeid(*popup).name());
        popup->AddToDisplayList();
        const std::size_t open = game.ObjectCount();
        const std::size_t sounds = game.Sounds().Record().size();
        EXPECT_GT(open, closed);

        popup->AddToDisplayList();
        EXPECT_EQ(game.ObjectCount(), open);
        // The earned prize's banner is the exception: a second opening starts it over and plays
        // its sound again, while the other popups stay silent.
        EXPECT_EQ(game.Sounds().Record().size(), sounds + (popup == &all.PrizeEarned() ? 1 : 0));

        popup->RemoveFromDisplayList();
        EXPECT_FALSE(popup->IsActive());
        EXPECT_EQ(game.ObjectCount(), closed);
    }

    // This one stays out of the loop because opening it adds no objects, which would fail the
    // check for a count above the baseline.
    all.DifficultySelect().AddToDisplayList();
    EXPECT_EQ(game.ObjectCount(), closed);
}

TEST_F(PopupContainerTest, AnUndimmedPopupShieldsWhatLiesUnderItsPictures) {
    Start();
    game.TapPicture(Assets::popup_powerUpSelect_button_prize);

    // Both pictures belong to the title and lie beneath the open popup, so the taps must not count
    // as clicks.
    EXPECT_EQ(ClicksOf([&] {
                  game.TapPicture(Assets::popup_powerUpSelect_button_play);
                  game.TapPicture(Assets::popup_powerUpSelect_button_prize);
              }),
              0);
    EXPECT_FALSE(Popups().LevelSelect().IsActive());
}

} // namespace
} // namespace brisel
