#include "platform/services/local/ui/PushButton.h"

#include "platform/display/Image.h"

namespace brisel::platform {
namespace {

constexpr Lettering LABEL{36, Theme::CREAM, true};
/// Above the picture's centre, since the picture has a lip and a shadow below its face.
constexpr Point LABEL_POSITION{0, -3};
constexpr double PRESS_DEPTH = 3;
constexpr Rgb PRESSED_TINT = 0xC8C8C8;

} // namespace

PushButton::PushButton(Theme& theme, std::string_view picture, std::string_view label, std::function<void()> onTap,
                       double reach)
    : Pane(theme),
      _face(AddPane({})),
      _picture(_face.AddPicture(theme.Picture(picture), {})),
      _onTap(std::move(onTap)) {
    if (!label.empty()) {
        _face.AddText(label, LABEL, LABEL_POSITION);
    }

    // The face moves when it is pressed, so the touches go to an invisible area that stays where it is.
    _face.touchable = false;
    const Rect face = _picture.Bounds();
    const double margin = theme.Pixels(reach);
    graphics.FillRect({face.x - margin, face.y - margin, face.width + 2 * margin, face.height + 2 * margin}, 0, 0);

    AddEventListener(TouchEvent::BEGIN, {this, &PushButton::OnPress});
    AddEventListener(TouchEvent::END, {this, &PushButton::OnRelease});
    AddEventListener(TouchEvent::OUT, {this, &PushButton::OnRelease});
    AddEventListener(TouchEvent::TAP, {this, &PushButton::OnTap});
}

void PushButton::ShowPressed(bool pressed) {
    _face.MoveTo({0, pressed ? PRESS_DEPTH : 0});
    _picture.tint = pressed ? PRESSED_TINT : Image::UNTINTED;
}

} // namespace brisel::platform
