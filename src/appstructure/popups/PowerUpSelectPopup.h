#pragma once

#include "KVR_Vantle/display/text/MobileText.h"
#include "appstructure/misc/PowerUpSelectButton.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/popups/FramedPopup.h"
#include "appstructure/util/InfoBox.h"

#include <array>

namespace brisel {

/// The power-up info card: the player's stock, and a description of the power-up that was tapped last.
/// No screen opens it.
class PowerUpSelectPopup : public FramedPopup {
public:
    /// Also fills the table of `PowerUpData`, which the toolbar and the chests depend on.
    PowerUpSelectPopup();

    /// The power-up's own button has already changed its face under the finger.
    void TogglePowerUp(std::string_view id);

private:
    struct Slot {
        PowerUpSelectButton button;
        MobileText count;
    };

    void CreateSlots();
    void Arrange();
    void ShowContent() override;

    void OnPowerUpSelectButtonTap(const platform::TouchEvent& touch);
    void OnPlayButtonTap();

    MobileSprite _content;
    InfoBox _infoBox;
    std::array<Slot, PowerUps::NUM_POWERUPS> _slots;
    MobileButton _playButton;
    /// Empty for none.
    std::string _previousSelected;
};

} // namespace brisel
