/*
 * Exercises the two social cards that open from the title's rollout, one for inviting friends and
 * one for the pages to like or follow. The fixture opens the rollout and listens on the stage for
 * the event that the page buttons send, so a test can set the number of taps beside the addresses
 * handed to the device.
 */
#include "KVR_Vantle/Global.h"
#include "appstructure/popups/FreeStuffPopup.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "support/Dialogs.h"
#include "support/Menus.h"

#include <gmock/gmock.h>

namespace brisel {
namespace {

using Assets = AppAssetStore;

class SocialCardTest : public testing::Test, public platform::Tracked {
protected:
    SocialCardTest() {
        menus::StartAtTitle(game);
        menus::OpenRollout(game, Assets::rollout_social_button_toggleUp);
        Global::StageRef->AddEventListener(FreeStuffPopup::LIKE_FOLLOW_TAPPED, {this, &SocialCardTest::OnPageTap});
    }

    void OnPageTap() { ++pageTaps; }

    Driver game;
    int pageTaps = 0;
};

TEST_F(SocialCardTest, TheCardsTakeTurnsAndLeaveNothingBehind) {
    const std::size_t objects = game.ObjectCount();
    game.TapPicture(Assets::rollout_social_button_inviteFriends);
    // Each card takes the other's place, so the reward text of the one left must be gone. Going
    // round twice and closing once would show up objects that pile up with each change.
    for (int turn = 0; turn < 2; ++turn) {
        game.TapPicture(Assets::popup_inviteFriends_button_likeUs);
        EXPECT_FALSE(game.ShowsPicture(Assets::popup_inviteFriends_rewardText1));
        game.TapPicture(Assets::popup_likeUs_button_inviteFriends);
        EXPECT_FALSE(game.ShowsPicture(Assets::popup_likeUs_rewardText1));
    }
    menus::TapClose(game);
    EXPECT_EQ(game.ObjectCount(), objects);
}

TEST_F(SocialCardTest, InviteLeadsThroughTheLoginToTheFriendRequest) {
    game.TapPicture(Assets::rollout_social_button_inviteFriends);
    game.TapPicture(Assets::popup_inviteFriends_button_inviteFacebook);
    EXPECT_TRUE(game.ShowsText("Invite your friends!"));
    EXPECT_TRUE(dialogs::Says(game, "Come check out Brisel! It's free and loads of fun! Best of all, if you also "
                                    "invite your friends, you can get some free stuff!"));
    game.TapText("Continue");
    // Exactly one address is opened: the login step in between is a dialog inside the game and
    // opens no page of its own.
    EXPECT_THAT(game.Backend().openedUrls, testing::ElementsAre(testing::HasSubstr("apprequests")));
    EXPECT_TRUE(game.ShowsPicture(Assets::popup_inviteFriends_rewardText1));
}

TEST_F(SocialCardTest, LikeAndFollowOpenTheirPagesAndTheCardStays) {
    game.TapPicture(Assets::rollout_social_button_likeUs);
    game.TapPicture(Assets::popup_likeUs_button_facebookLike);
    game.TapPicture(Assets::popup_likeUs_button_twitterFollow);
    EXPECT_THAT(game.Backend().openedUrls, testing::ElementsAre(AppRegistry::FACEBOOK_URL, AppRegistry::TWITTER_URL));
    // Each of the two taps sends the event once, in addition to opening its page.
    EXPECT_EQ(pageTaps, 2);
    EXPECT_TRUE(game.ShowsPicture(Assets::popup_likeUs_rewardText1));
}

} // namespace
} // namespace brisel
