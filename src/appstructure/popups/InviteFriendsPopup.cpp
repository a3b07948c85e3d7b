/*
 * Fills a SocialCard with a single button that sends a friend request.
 */
#include "appstructure/popups/InviteFriendsPopup.h"

#include "KVR_Vantle/social/SocialShareManager.h"
#include "appstructure/popups/FreeStuffPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"

namespace brisel {

InviteFriendsPopup::InviteFriendsPopup()
    : SocialCard(AppAssetStore::popup_inviteFriends_rewardText1, AppAssetStore::popup_inviteFriends_button_likeUs) {
    _inviteButton.CreateButton(AppAssetStore::popup_inviteFriends_button_inviteFacebook,
                               {this, &InviteFriendsPopup::OnInviteTap});
    Arrange({&_inviteButton});
}

AppPopup& InviteFriendsPopup::OtherCard() const {
    // The two cards lead to each other, so the partner is looked up on each call; holding it from
    // construction would need each to exist before the other.
    return AppRegistry::Popups->FreeStuff();
}

void InviteFriendsPopup::OnInviteTap() {
    // The message is put together when the popup is constructed, so Global::AppName has to be set
    // before then.
    Global::SocialShareManagerRef->Facebook.FriendRequest(FACEBOOK_FRIEND_REQUEST_TITLE,
                                                          FACEBOOK_FRIEND_REQUEST_MESSAGE);
}

} // namespace brisel
