/*
 * Builds a menu around its toggle button and sets it against the bottom margin, left or right. The
 * button and parameters come first, because the position is worked out from the menu's dimensions.
 */
#include "appstructure/rollouts/CornerRollout.h"

#include "KVR_Vantle/display/DisplayUtils.h"
#include "appstructure/repositories/AppRegistry.h"

namespace brisel {

namespace {

/// Of the backdrop's rounded corners, in pixels.
constexpr double CORNER_SIZE = 35;

} // namespace

CornerRollout::CornerRollout(std::string_view toggleTexture, Corner corner) {
    AddToggleButton(toggleTexture);
    SetParameters(AppRegistry::ROLLOUT_SPEED, AppRegistry::ROLLOUT_BUTTONS_OFFSET, CORNER_SIZE);

    const DisplayUtils& screen = *Global::DisplayUtilsRef;
    // With a right margin at 800 and a width of 60, the left edge lands at 740.
    const double left = corner == Corner::LEFT ? screen.LeftMargin() : screen.RightMargin() - Dimensions().X;
    SetPosition(left, screen.BottomMargin() - Dimensions().Y);
}

} // namespace brisel
