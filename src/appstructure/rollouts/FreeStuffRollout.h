#pragma once

#include "appstructure/rollouts/CornerRollout.h"

namespace brisel {

/// The title screen's bottom-right menu: invite friends, like us, and the maker's other games.
class FreeStuffRollout : public CornerRollout {
public:
    FreeStuffRollout();

private:
    static void OnInviteFriendsTap();
    static void OnFreeStuffTap();
    static void OnKVRTap();
};

} // namespace brisel
