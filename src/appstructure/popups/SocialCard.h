#pragma once

#include "appstructure/popups/FramedPopup.h"

#include <initializer_list>

namespace brisel {

/// What the invitation and the like card share: a picture of text over a row of buttons, and a small button in the
/// bottom-right corner that turns to the other card.
class SocialCard : public FramedPopup {
protected:
    SocialCard(std::string_view textPicture, std::string_view cornerButtonPicture);

    /// Puts the buttons in a row under the text, and fits the frame around it all.
    void Arrange(std::initializer_list<KitObject*> buttons);

private:
    virtual AppPopup& OtherCard() const = 0;

    void ShowContent() final;
    void OnCornerTap();

    SpriteObject _content;
    MobileBitmap _text;
    MobileButton _cornerButton;
};

} // namespace brisel
