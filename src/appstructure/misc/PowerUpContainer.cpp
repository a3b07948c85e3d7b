/*
 * Keeps one row of buttons and counts that is built once, then shown and removed as levels come
 * and go. A tap on an enabled button only sends a stage event; the stock falls when ConsumePowerUp
 * is called, which saves it, rewrites the label and starts the cooldowns. In timed levels
 * UpdatePowerUpButtons must be called regularly to move these on; in moves levels each button's
 * DecrementCooldown does that instead.
 */
#include "appstructure/misc/PowerUpContainer.h"

#include "KVR_Vantle/enums/ColorEnum.h"
#include "appstructure/misc/CountLabel.h"
#include "appstructure/misc/Player.h"
#include "appstructure/misc/enums/PowerUps.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/repositories/PowerUpData.h"

#include <algorithm>
#include <string>

namespace brisel {
namespace {

/// In fractions of the stage's width.
constexpr double BUTTON_GAP = 0.03;
constexpr int COUNT_TEXT_SIZE = 30;

} // namespace

void PowerUpContainer::Slot::ShowText(std::string_view text) {
    countText.SetText(text);
    // Placed after the text is set, because the half width depends on it, and after the button has
    // its own place.
    countText.SetPosition(button.RCenterX() - countText.RHalfWidth(), button.RBottom());
}

void PowerUpContainer::Slot::ShowCount() {
    ShowText(CountLabel(button.Stock()));
}

void PowerUpContainer::CreatePowerUps() {
    if (!_slots.empty()) {
        return;
    }
    for (const std::string_view id : PowerUps::OrderValidator) {
        AddSlot(id);
    }
    // The container has a size only while it holds the row.
    _powerUpContainer.SetPosition(0.5 - _powerUpContainer.RHalfWidth(), 1 - _powerUpContainer.RHeight());
    RemovePowerUps();
}

void PowerUpContainer::AddSlot(std::string_view id) {
    const PowerUpDataProperties& data = PowerUpData::Data.at(id);
    // Taken before the slot is added, so the first button stands at 0. With buttons 0.15 wide, the
    // third starts at 2 * (0.15 + 0.03) = 0.36.
    const auto position = static_cast<double>(_slots.size());
    // A deque grows at its end without moving its elements, so buttons already in the display list
    // keep their addresses.
    Slot& slot = _slots.emplace_back();

    slot.button.CreateButton(data.upTexture, {this, &PowerUpContainer::OnPowerUpTap}, data.downTexture,
                             AppAssetStore::sound_powerUpToggle, /*toggle=*/true);
    slot.button.CreatePowerUp(id, data.type);
    slot.button.SetPosition(position * (slot.button.RWidth() + BUTTON_GAP), 0);
    slot.button.AddToDisplayList(&_powerUpContainer);

    slot.countText.SetParameters({}, COUNT_TEXT_SIZE, ColorEnum::AntiqueWhite);
    // A placeholder, so that CreatePowerUps measures the row with its counts; ShowPowerUpButtons
    // writes the true number.
    slot.ShowText("0");
    slot.countText.AddToDisplayList(&_powerUpContainer);
}

void PowerUpContainer::ShowPowerUpButtons(platform::Container* parent) {
    for (Slot& slot : _slots) {
        slot.button.Initialize(&_powerUpContainer);
        if (slot.button.IsActive) {
            // Initialize does not turn Enabled on, and RemovePowerUps turned it off, so a stocked
            // button becomes usable here.
            slot.button.Enabled = slot.button.Stock() > 0;
            slot.ShowCount();
            slot.countText.AddToDisplayList(&_powerUpContainer);
        }
    }
    _powerUpContainer.AddToDisplayList(parent);
}

void PowerUpContainer::UpdatePowerUpButtons() {
    for (Slot& slot : _slots) {
        slot.button.Update();
    }
}

void PowerUpContainer::RemovePowerUps() {
    _powerUpContainer.RemoveFromDisplayList();
    for (Slot& slot : _slots) {
        slot.button.RemoveFromDisplayList();
        slot.button.Enabled = false;
        slot.countText.RemoveFromDisplayList();
    }
}

void PowerUpContainer::ConsumePowerUp(std::string_view id) {
    const int index = IndexOf(id);
    if (!HasSlot(index)) {
        return;
    }
    // Lowered before ActivatePowerUp, whose IsCooling check reads the stock: after the last one is
    // used it finds 0 and starts no cooldown.
    --AppRegistry::CurrentPlayer->PowerUpCounts[_slots[index].button.ID()];
    AppRegistry::CurrentPlayer->SaveCurrentPowerUpCounts();
    _slots[index].ShowCount();

    const PowerUpDataProperties& data = PowerUpData::Data.at(id);
    if (PowerUps::useTimerCooldown) {
        _slots[index].button.ActivatePowerUp(data.timerCooldown);
        return;
    }
    // In moves levels one use holds the whole row: the used button for its own cooldown plus an
    // extra, the other persistent, stocked ones for at least the base.
    for (Slot& slot : _slots) {
        if (slot.button.ID() == id) {
            slot.button.ActivatePowerUp(data.moveCooldown + PowerUpData::POWERUP_MOVE_COOLDOWN_ON_USE);
        } else {
            slot.button.BeginMoveCooldown(PowerUpData::POWERUP_MOVE_COOLDOWN_BASE);
        }
    }
}

void PowerUpContainer::TogglePowerUpTexture(std::string_view id) {
    if (PowerUpButton* button = GetPowerupButton(IndexOf(id))) {
        button->SwapTexture();
    }
}

void PowerUpContainer::RefreshPowerUpCounts() {
    for (Slot& slot : _slots) {
        if (slot.button.Stock() > 0) {
            slot.button.Enable();
        } else {
            slot.button.Enabled = false;
        }
        slot.ShowCount();
    }
}

std::optional<Vector2> PowerUpContainer::GetPowerUpPosition(int index) const {
    if (!HasSlot(index)) {
        return std::nullopt;
    }
    const PowerUpButton& button = _slots[index].button;
    // The button's place is relative to the row, so the row's is added: 0.2 and 0.27 give 0.47.
    return Vector2{_powerUpContainer.Rx() + button.RCenterX(), _powerUpContainer.Ry() + button.RCenterY()};
}

PowerUpButton* PowerUpContainer::GetPowerupButton(int index) {
    return HasSlot(index) ? &_slots[index].button : nullptr;
}

int PowerUpContainer::IndexOf(std::string_view id) const {
    const auto found = std::ranges::find(_slots, id, [](const Slot& slot) { return slot.button.ID(); });
    // HasSlot turns -1 down, which is how an unknown id comes to be ignored.
    return found == _slots.end() ? -1 : static_cast<int>(found - _slots.begin());
}

void PowerUpContainer::OnPowerUpTap(platform::TouchEvent& event) {
    for (const Slot& slot : _slots) {
        // One handler serves the whole row, so the button is found by its address; a cooling or
        // empty one is not Enabled and sends nothing.
        if (&slot.button == event.currentTarget && slot.button.Enabled) {
            Global::StageRef->DispatchEvent(slot.button.ID());
        }
    }
}

} // namespace brisel
