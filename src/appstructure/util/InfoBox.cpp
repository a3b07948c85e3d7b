/*
 * Builds a panel from a picture and a text that are children of one sprite, and fits each new text
 * to the picture's scaled size.
 */
#include "appstructure/util/InfoBox.h"

#include "KVR_Vantle/Consts.h"
#include "appstructure/util/Layout.h"

namespace brisel {

namespace {

/// In widths of the box.
constexpr double TEXT_WIDTH = 0.95;

} // namespace

InfoBox::InfoBox(std::string_view texture, platform::Point pictureScale, int textSize) {
    _box.ApplyTexture(texture);
    _box.scaleX = pictureScale.x;
    _box.scaleY = pictureScale.y;
    _text.SetParameters({}, layout::ArtTextSize(textSize), Consts::Color::AntiqueWhite, platform::TextAlign::CENTER);
    AddChild(_box);
    AddChild(_text);
}

void InfoBox::SetInfo(std::string_view info) {
    layout::SetWrappedText(_text, info, _box.Width() * TEXT_WIDTH);
    // Comes after the wrapping, since the line breaks decide the size of the text that is centred.
    layout::PlaceCenter(_text, _box.Bounds().Center());
}

} // namespace brisel
