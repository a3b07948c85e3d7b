/*
 * Builds an outline from recoloured copies of a text. Redraw updates the copies and then moves the
 * whole sprite to the text's place, so the copies' own coordinates are just offsets.
 */
#include "KVR_Vantle/display/text/MobileTextOutline.h"

#include "KVR_Vantle/display/text/MobileText.h"

namespace brisel {

void MobileTextOutline::LinkMobileText(MobileText& text) {
    _text = &text;
}

void MobileTextOutline::Redraw() {
    const MobileText* text = _text.Get();
    if (text == nullptr) {
        return;
    }
    // A weight of 1 gives a 3 by 3 grid without its centre, so 8 copies; a weight of 0 gives none.
    for (int offsetX = -_weight; offsetX <= _weight; ++offsetX) {
        for (int offsetY = -_weight; offsetY <= _weight; ++offsetY) {
            if (offsetX != 0 || offsetY != 0) {
                RedrawCopy(*text, offsetX, offsetY);
            }
        }
    }
    x = text->x;
    y = text->y;
    // The copies fade as one; stacked, each with the text's opacity, they would outlast it.
    alpha = text->alpha;
}

void MobileTextOutline::RedrawCopy(const MobileText& text, int offsetX, int offsetY) {
    // Makes the copy on first use. A map leaves its elements in place as it grows, so a copy that
    // is already a child does not move.
    platform::TextField& copy = _copies[{offsetX, offsetY}];
    if (copy.Parent() == nullptr) {
        AddChild(copy);
    }
    copy.antiAlias = text.antiAlias;
    copy.defaultFormat = text.defaultFormat;
    copy.defaultFormat.color = _color;
    copy.SetText(text.Text());
    copy.scaleX = text.scaleX;
    copy.scaleY = text.scaleY;
    copy.x = offsetX;
    copy.y = offsetY;
}

} // namespace brisel
