#pragma once

#include "appstructure/popups/SocialCard.h"

namespace brisel {

/// The card that leads to the game's and the makers' pages on the social networks.
class FreeStuffPopup : public SocialCard {
public:
    /// Sent on the stage when the player asks for either page.
    static constexpr std::string_view LIKE_FOLLOW_TAPPED = "likeFollowTapped";

    FreeStuffPopup();

private:
    AppPopup& OtherCard() const override;

    MobileButton _followButton;
    MobileButton _likeButton;
};

} // namespace brisel
