#pragma once

#include "KVR_Vantle/input/MobileButton.h"
#include "appstructure/popups/AppPopup.h"

namespace brisel {

/// A popup in the standard frame, centred on the stage, with a close control on the frame's top-right corner.
class FramedPopup : public AppPopup {
protected:
    enum class CloseControl {
        /// A button with a pressed look, over a larger invisible touch area. Both click.
        PAIR,
        /// The same, but only the button clicks.
        PAIR_WITH_QUIET_AREA,
        /// Only the button's picture, which neither changes nor clicks.
        PICTURE,
    };

    /// The frame starts at its picture's own size.
    FramedPopup(double dimming, CloseControl closeControl);

    /// Places what lies between the frame and the close control.
    virtual void ShowContent() = 0;
    /// The last step of an opening.
    virtual void OnShown() {}
    virtual void OnCloseTap() { RemoveFromDisplayList(); }

    /// In stage pixels, like the sizes below.
    platform::Rect FrameBounds() const { return _background.Bounds(); }
    /// Stretches the frame, keeping it centred and the close control on its corner.
    void ResizeFrame(double width, double height);
    /// Makes the frame `extraHeight` higher than the content, and centres the content in it.
    void FitFrameTo(KitObject& content, double extraHeight);
    /// Hides the close control while something else's stands in its place; every opening shows it again.
    void SetCloseControlVisible(bool visible);

private:
    void OnOpen() final;
    void ShowCloseControl();

    CloseControl _closeControl;
    /// The frame.
    MobileBitmap _background;
    MobileButton _closeButton;
    MobileButton _closeButtonArea;
};

} // namespace brisel
