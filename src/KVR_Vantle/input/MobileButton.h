#pragma once

#include "KVR_Vantle/display/MobileSprite.h"

namespace brisel {

/// A button with a picture, and optionally a pressed picture and a click sound.
///
/// Its handler answers for the button's whole life. The press feedback is separate: only `Initialize` arms it, and
/// `Disabled` silences it.
class MobileButton : public MobileSprite {
public:
    /// A `toggle` keeps its other picture on release instead of springing back.
    void CreateButton(std::string_view upTexture, const platform::Handler& handler, std::string_view downTexture = {},
                      std::string_view clickSound = {}, bool toggle = false,
                      std::string_view eventType = platform::TouchEvent::TAP,
                      ScaleModeEnum scaleMode = ScaleModeEnum::LETTERBOX);

    void Initialize(platform::Container* container = nullptr, bool registered = false, bool addNow = true) override;
    /// Also brings the up picture back.
    void RemoveFromDisplayList() override;
    void Delete() override;

    /// Shows the other of the two pictures.
    void SwapTexture();
    bool UpShown() const { return _upShown; }

    bool Disabled = false;

private:
    void SwapIfTwoFaced();
    void OnPress();
    void OnRelease();
    void OnLeave();
    void AwaitPress();
    void StopListening();

    std::string _upTexture;
    std::string _downTexture;
    std::string _clickSound;
    ScaleModeEnum _scaleMode = ScaleModeEnum::LETTERBOX;
    bool _toggle = false;
    bool _upShown = true;
};

} // namespace brisel
