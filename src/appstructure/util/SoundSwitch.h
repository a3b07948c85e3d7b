#pragma once

#include <string_view>

namespace brisel {

class MobileButton;

/// The sound on/off button, which both the options menu and the pause popup have.
namespace sound_switch {

bool IsMuted();
/// The picture that matches the volume.
std::string_view Icon();
/// Mutes or unmutes, and shows the outcome on the button. Unmuting chimes.
void Toggle(MobileButton& button);

} // namespace sound_switch

} // namespace brisel
