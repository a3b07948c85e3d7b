#pragma once

#include "KVR_Vantle/display/text/MobileText.h"
#include "KVR_Vantle/math/Vector2.h"
#include "appstructure/misc/PowerUpButton.h"

#include <deque>
#include <optional>
#include <string_view>

namespace brisel {

/// The row of power-up buttons at the bottom of the game screen, each with its count beneath it.
/// A tap on a ready button sends the stage event that is named by its power-up's id.
///
/// An id that has no button is ignored.
class PowerUpContainer : public platform::Tracked {
public:
    /// Builds the buttons; later calls do nothing.
    void CreatePowerUps();
    /// Shows the toolbar for a new level, with every stocked button ready.
    void ShowPowerUpButtons(platform::Container* parent);
    /// One step of the cooldowns in seconds.
    void UpdatePowerUpButtons();
    /// Harmless while the toolbar is not shown.
    void RemovePowerUps();

    /// Takes one from the stock, saves the stock and starts the cooldowns.
    void ConsumePowerUp(std::string_view id);
    void TogglePowerUpTexture(std::string_view id);
    /// Brings buttons and counts up to date with the stock.
    void RefreshPowerUpCounts();

    /// The centre of a button, in fractions of the stage.
    std::optional<Vector2> GetPowerUpPosition(int index) const;
    /// Null when there is no such button.
    PowerUpButton* GetPowerupButton(int index);
    /// The place of a power-up's button in the row; -1 when it has none.
    int IndexOf(std::string_view id) const;
    /// The toolbar's top edge, as a fraction of the stage's height.
    double GetTop() const { return _powerUpContainer.Ry(); }

private:
    struct Slot {
        PowerUpButton button;
        MobileText countText;

        void ShowText(std::string_view text);
        void ShowCount();
    };

    void AddSlot(std::string_view id);
    bool HasSlot(int index) const { return index >= 0 && index < std::ssize(_slots); }
    void OnPowerUpTap(platform::TouchEvent& event);

    MobileSprite _powerUpContainer;
    std::deque<Slot> _slots;
};

} // namespace brisel
