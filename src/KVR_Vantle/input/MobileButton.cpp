/*
 * Gives a button its press feedback, apart from the handler that CreateButton registers. The
 * feedback alternates between two states: AwaitPress listens for BEGIN alone, and OnPress trades
 * that for END and OUT, either of which leads back to AwaitPress. _upShown records which picture
 * is on show.
 */
#include "KVR_Vantle/input/MobileButton.h"

#include "KVR_Vantle/audio/AudioManager.h"

#include <limits>

namespace brisel {

using platform::TouchEvent;

void MobileButton::CreateButton(std::string_view upTexture, const platform::Handler& handler,
                                std::string_view downTexture, std::string_view clickSound, bool toggle,
                                std::string_view eventType, ScaleModeEnum scaleMode) {
    ApplyTexture(upTexture);
    AddEventListener(eventType, handler);
    _upTexture = upTexture;
    _downTexture = downTexture;
    _clickSound = clickSound;
    _toggle = toggle;
    _scaleMode = scaleMode;
    _upShown = true;
    Disabled = false;
}

void MobileButton::Initialize(platform::Container* container, bool registered, bool addNow) {
    // Without a pressed picture or a sound there is no feedback to give, so no press is awaited.
    if (!_downTexture.empty() || !_clickSound.empty()) {
        AwaitPress();
    }
    Disabled = false;
    MobileSprite::Initialize(container, registered, addNow);
}

void MobileButton::RemoveFromDisplayList() {
    MobileSprite::RemoveFromDisplayList();
    // Covers a button removed in mid-press as well as a toggle left in its other state.
    if (!_upShown) {
        SwapIfTwoFaced();
    }
    StopListening();
}

void MobileButton::Delete() {
    if (IsActive) {
        RemoveFromDisplayList();
    }
    // Needed for a button that is armed but not active, which skips the branch above.
    StopListening();
    MobileSprite::Delete();
}

void MobileButton::SwapTexture() {
    _upShown = !_upShown;
    ApplyTexture(_upShown ? _upTexture : _downTexture);
}

// Spares a button that has only a sound from swapping to an empty path.
void MobileButton::SwapIfTwoFaced() {
    if (!_downTexture.empty()) {
        SwapTexture();
    }
}

void MobileButton::OnPress() {
    // The BEGIN listener stays, so feedback returns as soon as the flag is cleared.
    if (Disabled) {
        return;
    }
    SwapIfTwoFaced();
    StopListening();
    // The release comes before whatever else answers the end of the touch, which may take the button away.
    AddEventListener(TouchEvent::END, {this, &MobileButton::OnRelease}, std::numeric_limits<int>::max());
    AddEventListener(TouchEvent::OUT, {this, &MobileButton::OnLeave});
}

void MobileButton::OnRelease() {
    // A toggle keeps the swap made by OnPress: the first click leaves the down picture, the second
    // the up one.
    if (!_toggle) {
        SwapIfTwoFaced();
    }
    if (!_clickSound.empty()) {
        Global::AudioManagerRef->PlaySound(_clickSound);
    }
    AwaitPress();
}

// Undoes the swap of OnPress, for a toggle too, and plays no sound.
void MobileButton::OnLeave() {
    SwapIfTwoFaced();
    AwaitPress();
}

void MobileButton::AwaitPress() {
    StopListening();
    AddEventListener(TouchEvent::BEGIN, {this, &MobileButton::OnPress});
}

void MobileButton::StopListening() {
    RemoveEventListener(TouchEvent::BEGIN, {this, &MobileButton::OnPress});
    RemoveEventListener(TouchEvent::END, {this, &MobileButton::OnRelease});
    RemoveEventListener(TouchEvent::OUT, {this, &MobileButton::OnLeave});
}

} // namespace brisel
