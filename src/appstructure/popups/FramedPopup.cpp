/*
 * Lays out the frame and its close control, and fixes the order in which a framed popup opens.
 * ResizeFrame does all the placing, so the constructor and FitFrameTo both go through it. OnOpen
 * puts up the frame, then the derived popup's content, then the close control, which therefore
 * ends up in front of both.
 */
#include "appstructure/popups/FramedPopup.h"

#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/util/Layout.h"

#include <cmath>

namespace brisel {

namespace {

/// From the frame's top-right corner to the centre of the close control, in art pixels.
constexpr platform::Point CLOSE_OFFSET{-20, 4};

} // namespace

FramedPopup::FramedPopup(double dimming, CloseControl closeControl) : AppPopup(dimming), _closeControl(closeControl) {
    // A pointer to a virtual member dispatches by the object's type, so this one handler reaches a
    // derived popup's own OnCloseTap.
    const platform::Handler close{this, &FramedPopup::OnCloseTap};
    _closeButton.CreateButton(AppAssetStore::popup_common_button_closeUp, close,
                              AppAssetStore::popup_common_button_closeDown, AppAssetStore::sound_buttonTap);
    _closeButtonArea.CreateButton(AppAssetStore::popup_common_button_closeTouchArea, close, {},
                                  AppAssetStore::sound_buttonTap);
    // The area lies behind the button, which is the one that the back key taps.
    _closeButton.Node().backControl = true;
    _background.ApplyTexture(AppAssetStore::popup_frame_midOpaque);
    // Resizing to the picture's own size is what centres the frame and places the close control
    // for the first time.
    ResizeFrame(_background.Width(), _background.Height());
}

void FramedPopup::ResizeFrame(double width, double height) {
    _background.SetWidth(std::round(width));
    _background.SetHeight(std::round(height));
    layout::PlaceCenter(_background, layout::Stage().Center());

    // Read only after the background has its new size and place, because the corner is derived
    // from them.
    const platform::Rect frame = FrameBounds();
    const platform::Point corner{frame.Right() + layout::Art(CLOSE_OFFSET.x), frame.y + layout::Art(CLOSE_OFFSET.y)};
    layout::PlaceCenter(_closeButton, corner);
    layout::PlaceCenter(_closeButtonArea, corner);
}

void FramedPopup::FitFrameTo(KitObject& content, double extraHeight) {
    // The width stays as it is. Content 300 high with an extra height of 80 gives a frame of 380,
    // with 40 above and below.
    ResizeFrame(_background.Width(), content.Node().Height() + extraHeight);
    layout::PlaceCenter(content, FrameBounds().Center());
}

void FramedPopup::OnOpen() {
    Show(_background);
    ShowContent();
    ShowCloseControl();
    OnShown();
}

void FramedPopup::SetCloseControlVisible(bool visible) {
    _closeButton.Node().visible = visible;
    _closeButtonArea.Node().visible = visible;
}

void FramedPopup::ShowCloseControl() {
    // Undoes a hiding left over from an earlier opening, since the flag outlasts a close.
    SetCloseControlVisible(true);
    switch (_closeControl) {
    case CloseControl::PAIR:
        Show(_closeButtonArea);
        Show(_closeButton);
        break;
    case CloseControl::PAIR_WITH_QUIET_AREA:
        ShowQuietly(_closeButtonArea);
        Show(_closeButton);
        break;
    case CloseControl::PICTURE:
        ShowQuietly(_closeButton);
        break;
    }
}

} // namespace brisel
