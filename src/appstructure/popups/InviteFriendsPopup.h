#pragma once

#include "appstructure/popups/SocialCard.h"

namespace brisel {

/// The card from which the player invites friends to the game.
class InviteFriendsPopup : public SocialCard {
public:
    InviteFriendsPopup();

private:
    static constexpr std::string_view FACEBOOK_FRIEND_REQUEST_TITLE = "Invite your friends!";
    const std::string FACEBOOK_FRIEND_REQUEST_MESSAGE =
        "Come check out " + Global::AppName +
        "! It's free and loads of fun! Best of all, if you also invite your friends, you can get some free stuff!";

    AppPopup& OtherCard() const override;
    void OnInviteTap();

    MobileButton _inviteButton;
};

} // namespace brisel
