/*
 * Fills a SocialCard with two buttons, each of which opens a page and then announces the tap on
 * the stage. The tap handlers are free functions, as they need only globals and nothing from the
 * card.
 */
#include "appstructure/popups/FreeStuffPopup.h"

#include "KVR_Vantle/social/SocialShareManager.h"
#include "appstructure/popups/InviteFriendsPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"

namespace brisel {

namespace {

void OnFollowTap() {
    Global::SocialShareManagerRef->Twitter.OpenPage(AppRegistry::TWITTER_URL);
    // Both buttons send this same event, so a listener learns that a page was asked for, but not
    // which one, nor whether the player followed it.
    Global::StageRef->DispatchEvent(FreeStuffPopup::LIKE_FOLLOW_TAPPED);
}

void OnLikeTap() {
    Global::SocialShareManagerRef->Facebook.OpenPage(AppRegistry::FACEBOOK_URL);
    Global::StageRef->DispatchEvent(FreeStuffPopup::LIKE_FOLLOW_TAPPED);
}

} // namespace

FreeStuffPopup::FreeStuffPopup()
    : SocialCard(AppAssetStore::popup_likeUs_rewardText1, AppAssetStore::popup_likeUs_button_inviteFriends) {
    _followButton.CreateButton(AppAssetStore::popup_likeUs_button_twitterFollow, &OnFollowTap);
    _likeButton.CreateButton(AppAssetStore::popup_likeUs_button_facebookLike, &OnLikeTap);
    Arrange({&_followButton, &_likeButton});
}

AppPopup& FreeStuffPopup::OtherCard() const {
    return AppRegistry::Popups->InviteFriends();
}

} // namespace brisel
