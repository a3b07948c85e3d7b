/*
 * Drives the options and social rollouts of the title screen through the running game and checks
 * where each tested button leads. A test starts the game, rolls a strip out and taps pictures by
 * asset name. It then reads the outcome from the global volume, the sounds played, the popups'
 * active flags or the addresses handed to the backend.
 */
#include "KVR_Vantle/audio/AudioManager.h"
#include "appstructure/popups/CreditsPopup.h"
#include "appstructure/popups/FreeStuffPopup.h"
#include "appstructure/popups/InviteFriendsPopup.h"
#include "support/MenuFixture.h"

namespace brisel {
namespace {

using RolloutsTest = MenuFixture;

TEST_F(RolloutsTest, SoundSwitchMutesSilentlyAndUnmutesWithAChime) {
    Start();
    menus::OpenRollout(game, Assets::rollout_options_button_toggleUp);

    // The button pictures the present state, so tapping soundOn mutes and tapping soundOff brings
    // the sound back.
    game.TapPicture(Assets::rollout_options_button_soundOn);
    EXPECT_EQ(AudioManager::GlobalVolume(), 0);
    // The count runs on through the test: still 0 after muting, exactly 1 after unmuting.
    EXPECT_EQ(game.Sounds().TimesPlayed(Assets::sound_audioEnable), 0);

    game.TapPicture(Assets::rollout_options_button_soundOff);
    EXPECT_EQ(AudioManager::GlobalVolume(), 1);
    EXPECT_EQ(game.Sounds().TimesPlayed(Assets::sound_audioEnable), 1);
    EXPECT_TRUE(game.ShowsPicture(Assets::rollout_options_button_soundOn));
}

TEST_F(RolloutsTest, SoundSwitchFollowsThePausePopup) {
    Start();
    // The order of the pairs matters: the first pass leaves the sound off, and only then does the
    // pause popup offer soundOff for the second pass to tap.
    for (const auto& [tapped, shown] :
         {std::pair{Assets::rollout_options_button_soundOn, Assets::rollout_options_button_soundOff},
          std::pair{Assets::rollout_options_button_soundOff, Assets::rollout_options_button_soundOn}}) {
        menus::OpenLevel(game, 0);
        menus::AwaitBoard(game);
        game.TapPicture(Assets::game_button_pauseUp);
        game.TapPicture(tapped);
        game.TapPicture(Assets::popup_pause_button_menu);
        menus::AwaitTitle(game);
        menus::OpenRollout(game, Assets::rollout_options_button_toggleUp);

        EXPECT_TRUE(game.ShowsPicture(shown)) << shown;
    }
}

TEST_F(RolloutsTest, ButtonsLeadToTheirPopupsAndToTheMakersPage) {
    Start();
    menus::OpenRollout(game, Assets::rollout_options_button_toggleUp);
    menus::OpenRollout(game, Assets::rollout_social_button_toggleUp);

    const std::pair<std::string_view, const PopupDisplay&> buttons[]{
        {Assets::rollout_options_button_helpPopup, Popups().Credits()},
        {Assets::rollout_social_button_inviteFriends, Popups().InviteFriends()},
        {Assets::rollout_social_button_likeUs, Popups().FreeStuff()},
    };
    for (const auto& [button, popup] : buttons) {
        game.TapPicture(button);
        EXPECT_TRUE(popup.IsActive()) << button;
        // An open popup keeps taps from the rollout behind it, so each one is closed before the
        // next button.
        menus::TapClose(game);
    }

    game.TapPicture(Assets::rollout_social_button_kvrGames);
    EXPECT_THAT(game.Backend().openedUrls, testing::ElementsAre(AppRegistry::MORE_GAMES_URL));
}

TEST_F(RolloutsTest, ButtonsThatRollOutLateStayBehindAnOpenPopup) {
    Start();
    game.TapPicture(Assets::rollout_social_button_toggleUp);
    ASSERT_TRUE(game.WaitUntil([&] { return game.ShowsPicture(Assets::rollout_social_button_inviteFriends); }));
    game.TapPicture(Assets::rollout_social_button_inviteFriends);
    // Proves that the popup opened halfway through the rollout, with kvrGames still to come.
    // Otherwise the test would say nothing about late buttons.
    ASSERT_FALSE(game.ShowsPicture(Assets::rollout_social_button_kvrGames));

    game.Wait(0.5);
    // By now the late button has had half a second to appear, and the tap must still open no page.
    game.TapPicture(Assets::rollout_social_button_kvrGames);

    EXPECT_TRUE(Popups().InviteFriends().IsActive());
    EXPECT_THAT(game.Backend().openedUrls, testing::IsEmpty());
}

} // namespace
} // namespace brisel
