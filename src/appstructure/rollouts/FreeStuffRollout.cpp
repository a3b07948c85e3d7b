/*
 * Adds three buttons to the bottom-right corner menu and handles their taps. The handlers are
 * static because they use nothing of the menu itself: two open a popup from the shared container,
 * and the third opens a web address.
 */
#include "appstructure/rollouts/FreeStuffRollout.h"

#include "appstructure/popups/FreeStuffPopup.h"
#include "appstructure/popups/InviteFriendsPopup.h"
#include "appstructure/popups/PopupContainer.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"

namespace brisel {

FreeStuffRollout::FreeStuffRollout() : CornerRollout(AppAssetStore::rollout_social_button_toggleUp, Corner::RIGHT) {
    AddRolloutButton(AppAssetStore::rollout_social_button_inviteFriends, &FreeStuffRollout::OnInviteFriendsTap);
    AddRolloutButton(AppAssetStore::rollout_social_button_likeUs, &FreeStuffRollout::OnFreeStuffTap);
    AddRolloutButton(AppAssetStore::rollout_social_button_kvrGames, &FreeStuffRollout::OnKVRTap);
}

void FreeStuffRollout::OnInviteFriendsTap() {
    // The container pointer is used without a test, so it must be published before a tap can
    // arrive.
    AppRegistry::Popups->InviteFriends().AddToDisplayList();
}

void FreeStuffRollout::OnFreeStuffTap() {
    AppRegistry::Popups->FreeStuff().AddToDisplayList();
}

void FreeStuffRollout::OnKVRTap() {
    Global::OpenURL(AppRegistry::MORE_GAMES_URL);
}

} // namespace brisel
