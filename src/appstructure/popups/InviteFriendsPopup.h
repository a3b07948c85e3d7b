#pragma once

#include "appstructure/popups/FramedPopup.h"

namespace brisel {

/// The card from which the player invites friends to the game.
class InviteFriendsPopup : public FramedPopup {
public:
    InviteFriendsPopup();

private:
    void ShowContent() override;
};

} // namespace brisel
