/*
 * Lays out and shows a card whose text and buttons hang in _content, with the corner button below
 * them in the frame. A derived class has to call Arrange with its buttons before the card shows. A
 * tap on the corner closes this card before the other one opens.
 */
#include "appstructure/popups/SocialCard.h"

#include "appstructure/util/Layout.h"

namespace brisel {

namespace {

// In art pixels.
constexpr double TOP_PADDING = 36;
constexpr double TEXT_GAP = 10;
constexpr double BUTTON_GAP = 16;
constexpr double CORNER_GAP = 18;
constexpr double BOTTOM_PADDING = 24;
constexpr double RIGHT_PADDING = 26;

} // namespace

SocialCard::SocialCard(std::string_view textPicture, std::string_view cornerButtonPicture)
    : FramedPopup(DEEP_DIMMING, CloseControl::PAIR_WITH_QUIET_AREA) {
    _text.ApplyTexture(textPicture);
    _text.AddToDisplayList(&_content);
    _cornerButton.CreateButton(cornerButtonPicture, {this, &SocialCard::OnCornerTap});
}

void SocialCard::Arrange(std::initializer_list<KitObject*> buttons) {
    layout::Column().Add(_text).AddGap(TEXT_GAP).AddRow(buttons, BUTTON_GAP);
    // The buttons join _content before its height is measured below, or the frame would come out
    // too short.
    for (KitObject* button : buttons) {
        button->AddToDisplayList(&_content);
    }

    const double spacing = layout::Art(TOP_PADDING + CORNER_GAP + BOTTOM_PADDING);
    ResizeFrame(FrameBounds().width, _content.Height() + _cornerButton.Height() + spacing);

    // Read after the resize, since both parts are placed by the new edges.
    const platform::Rect frame = FrameBounds();
    layout::PlaceTopCenter(_content, {frame.Center().x, frame.y + layout::Art(TOP_PADDING)});
    layout::Place(_cornerButton, {1, 1},
                  {frame.Right() - layout::Art(RIGHT_PADDING), frame.Bottom() - layout::Art(BOTTOM_PADDING)});
}

void SocialCard::ShowContent() {
    Show(_content);
    ShowQuietly(_cornerButton);
}

void SocialCard::OnCornerTap() {
    RemoveFromDisplayList();
    OtherCard().AddToDisplayList();
}

} // namespace brisel
